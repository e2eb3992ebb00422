#pragma once

#include "currentGame/states/substates/stateGame/StateGame_Base.h"

namespace currentGame::states::substates::stateGame {

// The turn prologue: the member's buildings heal the units standing on them, one every half
// second with the camera over each, then the turn starts. Taps and buttons wait.
class StateGame_PreStartTurn : public StateGame_Base {
public:
    static constexpr double ACTION_DELAY = 0.5;

    using StateGame_Base::StateGame_Base;

    void init() override;
    void processClickOnNextUnit() override {}
    void processClickOnDeployMode() override {}
    const char* name() const override { return "StateGame_PreStartTurn"; }
};

} // namespace currentGame::states::substates::stateGame
