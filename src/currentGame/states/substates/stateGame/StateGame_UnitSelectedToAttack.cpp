/*
 * Opens the attack choice for the selected unit and waits for a click: on a target, on another
 * selectable unit, or on the unit itself. init() computes the range, passes it to the unit and
 * announces the targets, and destroy() withdraws them. For a computer member a delayed event tells
 * its director to go on. When there is nothing to choose, a flag lets update() make the change to
 * idle.
 */
#include "currentGame/states/substates/stateGame/StateGame_UnitSelectedToAttack.h"

#include "currentGame/ai/tactic/BaseAIDirector.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/map/HexagonalGridGroup.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/states/StateGame.h"
#include "currentGame/states/substates/stateGame/StateGame_Idle.h"
#include "currentGame/states/substates/stateGame/StateGame_StartTurn.h"
#include "currentGame/states/substates/stateGame/StateGame_UnitPreparingToAttack.h"
#include "currentGame/states/substates/stateGame/StateGame_UnitSelectedToMove.h"
#include "currentGame/ui/events/GameUIMultiSfxEvent.h"

namespace currentGame::states::substates::stateGame {

using map::StylePreset;
using ui::events::GameUIMultiSfxEvent;

void StateGame_UnitSelectedToAttack::init() {
    if (_mapOverlayGroup) _mapOverlayGroup->clear();
    Unit* unit = get__selectedUnit();
    if (!unit) {
        _gotoIdleInNextUpdate = true;
        return;
    }
    const auto range = _levelMap->getAttackRange(*unit);
    // The unit must receive the range before canAttack() and getPossibleTargets() are asked about
    // this attack.
    unit->startAttack(range);
    if (!unit->canAttack()) {
        unit->endTurn();
        // The unit's turn ends here, but the sub-state changes only in the next update().
        _gotoIdleInNextUpdate = true;
        return;
    }
    if (_mapOverlayGroup) {
        _mapOverlayGroup->paintCenters(range, StylePreset::STYLE_ATTACK_RANGE);
        if (auto* cell = unit->get_positionNode())
            _mapOverlayGroup->paintHexagon(cell, StylePreset::STYLE_SELECTED_UNIT);
    }
    GameUIMultiSfxEvent targets(GameUIMultiSfxEvent::SHOW_TARGETS, unit->getPossibleTargets());
    events::MainEventDispatcher::get_instance().dispatchEvent(targets);
    if (!currentIsComputer()) return;
    StateGame* state = _state;
    state->delayedCall(StateGame_StartTurn::ACTION_DELAY, [state] {
        // The member is looked up when the call fires, not when it is queued, since the turn may
        // have passed on in between; a human member or one without a director gets no event.
        Member* member = state->currentMember();
        if (!member || !member->cpuControlled || !member->tacticalInfo || !member->tacticalInfo->aiDirector)
            return;
        platform::Event unlock(ai::tactic::BaseAIDirector::EVENT_UNLOCK);
        member->tacticalInfo->aiDirector->get_eventDispatcher().dispatchEvent(unlock);
    });
}

void StateGame_UnitSelectedToAttack::update() {
    if (!_gotoIdleInNextUpdate) return;
    // Lowered before the change, so one request leads to one change.
    _gotoIdleInNextUpdate = false;
    _state->setSubState(std::make_shared<StateGame_Idle>(_state));
}

void StateGame_UnitSelectedToAttack::onClickOverSelectedUnit() {
    // A click on the unit itself goes back to the move selection, but only while the unit may
    // still move.
    Unit* unit = get__selectedUnit();
    if (unit && unit->canBeMoved())
        _state->setSubState(std::make_shared<StateGame_UnitSelectedToMove>(_state));
}

void StateGame_UnitSelectedToAttack::onClickOverOtherUnit(Unit* target) {
    if (!target) return;
    // Tested before the attack, so clicking a selectable unit switches the selection and never
    // strikes it.
    if (target->canBeSelected()) {
        selectUnit(_state, target);
        return;
    }
    Unit* unit = get__selectedUnit();
    if (!unit || !unit->canAttackCenter(target->get_positionNode())) return;
    // The target goes to the unit before the sub-state changes, because
    // StateGame_UnitPreparingToAttack reads it back from get_currentTarget() and falls to idle
    // without one.
    unit->endAttack(target);
    _state->setSubState(std::make_shared<StateGame_UnitPreparingToAttack>(_state));
}

// The event goes out even if init() returned before any targets were shown.
void StateGame_UnitSelectedToAttack::destroy() {
    GameUIMultiSfxEvent hide(GameUIMultiSfxEvent::HIDE_TARGETS);
    events::MainEventDispatcher::get_instance().dispatchEvent(hide);
}

} // namespace currentGame::states::substates::stateGame
