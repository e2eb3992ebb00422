/*
 * Brings the battle back to no selection and decides who acts next. For a computer member init
 * signals its director; for a player it checks whether a unit can still be selected and, if not,
 * switches off the next-unit button and shows a message. A tap on a unit leaves this sub-state
 * through selectUnit.
 */
#include "currentGame/states/substates/stateGame/StateGame_Idle.h"

#include "currentGame/ai/tactic/BaseAIDirector.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/map/HexagonalGridGroup.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/ui/events/GameUIEvent.h"
#include "currentGame/ui/events/GameUIMessageEvent.h"

#include <algorithm>

namespace currentGame::states::substates::stateGame {

void StateGame_Idle::init() {
    if (_mapOverlayGroup) _mapOverlayGroup->clear();
    set__selectedUnit(nullptr);
    Member* member = currentMember();
    if (!member || !member->tacticalInfo) return;
    if (member->cpuControlled) {
        // The director may act inside this call; nothing after it may use this sub-state.
        if (auto* director = member->tacticalInfo->aiDirector.get()) {
            // Sent on the director's own dispatcher, not on the main bus.
            platform::Event unlock(ai::tactic::BaseAIDirector::EVENT_UNLOCK);
            director->get_eventDispatcher().dispatchEvent(unlock);
        }
        return;
    }
    const auto& units = member->tacticalInfo->get_units();
    // One selectable unit is enough to stop here. An empty list gives false, so a member without
    // units gets the message too.
    if (std::any_of(units.begin(), units.end(), [](const Unit* u) { return u->canBeSelected(); })) return;
    auto& bus = events::MainEventDispatcher::get_instance();
    ui::events::GameUIEvent nextOff(ui::events::GameUIEvent::DEACTIVATE_BUTTON,
                                    ui::UIComponent::BUTTON_NEXT_UNIT);
    bus.dispatchEvent(nextOff);
    ui::events::GameUIMessageEvent message(NO_MORE_MOVES, 1);
    bus.dispatchEvent(message);
}

void StateGame_Idle::onClickOverOtherUnit(Unit* unit) {
    // The selection was cleared in init, so a tap on an occupied cell arrives here whoever owns
    // the unit; canBeSelected decides.
    if (unit && unit->canBeSelected()) selectUnit(_state, unit);
}

} // namespace currentGame::states::substates::stateGame
