#pragma once

#include "currentGame/states/substates/stateGame/StateGame_Base.h"

#include <vector>

namespace platform {
struct Point;
}

namespace currentGame::states::substates::stateGame {

// The selected unit walks the chosen path, an equal share of the time per cell, eased over the
// whole walk; then its attack selection opens.
class StateGame_UnitMoving : public StateGame_Base {
public:
    using StateGame_Base::StateGame_Base;

    void init() override;
    void update() override;
    void processClickOnNextUnit() override {}
    void processClickOnDeployMode() override {}
    const char* name() const override { return "StateGame_UnitMoving"; }

    // The point at progress p (0 to 1) of straight legs between the way-points, each leg an equal
    // share of the progress whatever its length.
    static platform::Point pointAlong(const std::vector<platform::Point>& wayPoints, double p);
};

} // namespace currentGame::states::substates::stateGame
