#pragma once

#include "currentGame/states/substates/stateGame/StateGame_Base.h"

namespace currentGame::states::substates::stateGame {

// The strike: the explosion on the target, the damage (and the counter-strike), a kill booked
// for the attacker's member; the unit's turn ends after the attack time and the battle is idle.
class StateGame_UnitAttacking : public StateGame_Base {
public:
    using StateGame_Base::StateGame_Base;

    void init() override;
    void processClickOnNextUnit() override {}
    void processClickOnDeployMode() override {}
    const char* name() const override { return "StateGame_UnitAttacking"; }
};

} // namespace currentGame::states::substates::stateGame
