/*
 * Carries out the attack that the selected unit already has a target for, all within init(), and
 * leaves one delayed call to end the unit's turn and return to StateGame_Idle. Without an attacker
 * or a target it goes to idle at once and nothing is struck.
 */
#include "currentGame/states/substates/stateGame/StateGame_UnitAttacking.h"

#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/settings/Settings.h"
#include "currentGame/states/StateGame.h"
#include "currentGame/states/substates/stateGame/StateGame_Idle.h"
#include "currentGame/ui/events/GameUISfxEvent.h"

namespace currentGame::states::substates::stateGame {

void StateGame_UnitAttacking::init() {
    StateGame* state = _state;
    Unit* attacker = get__selectedUnit();
    Unit* target = attacker ? attacker->get_currentTarget() : nullptr;
    if (!attacker || !target) {
        state->setSubState(std::make_shared<StateGame_Idle>(state));
        return;
    }
    // Either may die in the exchange; both stay allocated through it.
    const auto heldAttacker = std::static_pointer_cast<Unit>(attacker->shared_from_this());
    const auto heldTarget = target->shared_from_this();
    ui::events::GameUISfxEvent explosion(ui::events::GameUISfxEvent::EXPLOSION, target);
    events::MainEventDispatcher::get_instance().dispatchEvent(explosion);
    attacker->attackCurrentTarget();
    // Only the target's death is booked here. This reads the target after the strike, which is why
    // it has to be held above.
    if (target->isDead()) {
        auto* owner =
            factions::FactionsManager::get_instance().getMemberByName(attacker->get_owner().value_or(""));
        if (owner && owner->tacticalInfo) owner->tacticalInfo->awardKill(target);
    }
    // The holds above end with init(). The delayed call keeps a weak pointer, so it does not
    // prolong the unit's life: a unit gone by then is skipped and the battle still becomes idle.
    std::weak_ptr<Unit> striker = heldAttacker;
    state->delayedCall(StateGame::battleSettings().getAttackTime(currentIsComputer()), [state, striker] {
        if (auto unit = striker.lock()) unit->endTurn();
        state->setSubState(std::make_shared<StateGame_Idle>(state));
    });
}

} // namespace currentGame::states::substates::stateGame
