#include "currentGame/states/substates/stateGame/StateGame_StartTurn.h"

#include "currentGame/ai/tactic/BaseAIDirector.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/map/PanController.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/settings/Settings.h"
#include "currentGame/states/StateGame.h"
#include "currentGame/tacticBattle/objectives/IObjective.h"
#include "currentGame/turns/TurnManager.h"
#include "currentGame/ui/events/GameUIEvent.h"
#include "graph/Center.h"

#include <algorithm>

namespace currentGame::states::substates::stateGame {

using ui::events::GameUIEvent;

namespace {
void sendUI(const char* type) {
    GameUIEvent event(type);
    events::MainEventDispatcher::get_instance().dispatchEvent(event);
}
void glide(StateGame* state, const platform::Point& point) {
    if (auto* camera = state->get_panController()) camera->goTo(point);
}
} // namespace

void StateGame_StartTurn::init() {
    Member* member = currentMember();
    if (!member || !member->tacticalInfo) return;
    if (member->cpuControlled) {
        startComputerTurn(*member);
        return;
    }
    StateGame* state = _state;
    state->set_uiActive(true);
    if (turns::TurnManager::get_instance().get_currentTurn() == 0) {
        firstTurnTour(*member);
        return;
    }
    const auto& units = member->tacticalInfo->get_units();
    if (units.empty()) {
        state->onDeployMode();
        return;
    }
    graph::Center* cell = units.front()->get_positionNode();
    if (!cell) return;
    glide(state, cell->point);
    state->processClickOnCenter(cell);
}

void StateGame_StartTurn::startComputerTurn(Member& member) {
    StateGame* state = _state;
    state->set_uiActive(false);
    auto* director = member.tacticalInfo->aiDirector.get();
    const bool plays = director && director->get_playsTurns();
    // A director that does not play would hold the battle for ever: its turn ends after the pause a
    // playing director takes between steps. Scheduled first, so a director that ends its turn at
    // once leaves a call that finds another turn and does nothing.
    if (!plays) {
        const int turn = turns::TurnManager::get_instance().get_currentTurn();
        Member* self = &member;
        state->delayedCall(StateGame::battleSettings().get_aiActionDelay(), [state, self, turn] {
            auto& order = turns::TurnManager::get_instance();
            if (order.get_currentMember() == self && order.get_currentTurn() == turn) state->endTurn();
        });
    }
    // The director may click at once and replace this sub-state: nothing of it is used afterwards.
    if (director) director->startTurn();
}

void StateGame_StartTurn::firstTurnTour(Member& member) {
    StateGame* state = _state;
    double t = 0;
    for (const auto& objective : member.tacticalInfo->get_objectives()) {
        if (!objective->hasIndividualTarget()) continue;
        const tacticBattle::objectives::IObjective* target = objective.get();
        state->delayedCall(ACTION_DELAY + t, [state, target] {
            if (graph::Center* cell = target->get_targetCenter()) glide(state, cell->point);
        });
        t += ACTION_DELAY;
    }
    t += ACTION_DELAY;
    if (!member.tacticalInfo->get_units().empty()) return;
    const double deployAt = t;
    state->delayedCall(t, [state] {
        state->onDeployMode();
        sendUI(GameUIEvent::DEACTIVATE_ALL_BUTTONS);
    });
    std::vector<platform::Point> zones;
    if (const auto* tiled = _levelMap ? _levelMap->get_map() : nullptr; tiled && member.strategicInfo)
        zones = tiled->getDeployZoneLocations(member.strategicInfo->get_provinces());
    for (const auto& point : zones) {
        state->delayedCall(t, [state, point] { glide(state, point); });
        t += ACTION_DELAY;
    }
    // At the last stop of the tour, and never before the buttons went off (no zone to show).
    state->delayedCall(std::max(deployAt, t - ACTION_DELAY),
                       [] { sendUI(GameUIEvent::ACTIVATE_ALL_BUTTONS); });
}

void StateGame_StartTurn::onClickOverOtherUnit(Unit* unit) {
    if (unit && unit->canBeSelected()) selectUnit(_state, unit);
}

} // namespace currentGame::states::substates::stateGame
