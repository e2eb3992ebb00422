#pragma once

#include "currentGame/map/StylePreset.h"
#include "currentGame/states/substates/stateGame/StateGame_Base.h"

namespace currentGame::states::substates::stateGame {

// Before a close attack the cells around the target are revealed one by one, clockwise from the
// attacker: allies of the attacker behind and beside the target raise the attack, allies of the
// target lower it. A ranged attack reveals nothing. Then the attack itself.
class StateGame_UnitPreparingToAttack : public StateGame_Base {
public:
    // How one neighbour cell of the target counts.
    struct FlankCell {
        double bonus;
        map::StylePreset style;
        const char* effect;
    };

    using StateGame_Base::StateGame_Base;

    void init() override;
    void processClickOnNextUnit() override {}
    void processClickOnDeployMode() override {}
    const char* name() const override { return "StateGame_UnitPreparingToAttack"; }

    // The flank value of the cell next to the target for this attack.
    static FlankCell classify(const Unit& attacker, const Unit& target, const graph::Center& cell);
};

} // namespace currentGame::states::substates::stateGame
