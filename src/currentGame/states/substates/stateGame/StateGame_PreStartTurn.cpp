/*
 * Queues one delayed heal for each of the current member's buildings that can heal, then one last
 * delayed call that enters StateGame_StartTurn. All calls are queued at once in init(), and the
 * growing offset t is what keeps them in order. Without a member or its tactical data only the
 * last call is queued, so the turn still starts.
 */
#include "currentGame/states/substates/stateGame/StateGame_PreStartTurn.h"

#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/map/PanController.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/states/StateGame.h"
#include "currentGame/states/substates/stateGame/StateGame_StartTurn.h"
#include "currentGame/ui/events/SfxEvent.h"
#include "graph/Center.h"

namespace currentGame::states::substates::stateGame {

void StateGame_PreStartTurn::init() {
    set__selectedUnit(nullptr);
    StateGame* state = _state;
    double t = 0;
    if (Member* member = currentMember(); member && member->tacticalInfo) {
        for (auto* building : member->tacticalInfo->get_buildings()) {
            if (!building->canHeal()) continue;
            // With two healing buildings the heals fall at 0.5 and 1.0 and the turn starts at 1.5;
            // with none it starts at 0.5.
            state->delayedCall(ACTION_DELAY + t, [state, building] {
                graph::Center* cell = building->get_positionNode();
                // A building without a node skips its camera move, effect and heal, but its time
                // slot stays.
                if (!cell) return;
                if (auto* camera = state->get_panController())
                    camera->goTo({cell->point.x, cell->point.y - 100});
                ui::events::SfxEvent heal(ui::events::SfxEvent::EVENT_HEAL_UNIT, cell);
                events::MainEventDispatcher::get_instance().dispatchEvent(heal);
                building->healCurrentUnit();
            });
            t += ACTION_DELAY;
        }
    }
    t += ACTION_DELAY;
    state->delayedCall(t, [state] { state->setSubState(std::make_shared<StateGame_StartTurn>(state)); });
}

} // namespace currentGame::states::substates::stateGame
