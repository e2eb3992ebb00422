#pragma once

#include "currentGame/idle/utils/FunctionType.h"

namespace currentGame::idle::utils {

// Price of a building level; also the organisation timer's length for a number of provinces.
class IdleUpgrator {
public:
    IdleUpgrator(double baseCost, double costMultiplier, FunctionType costFunction)
        : baseCost(baseCost), costMultiplier(costMultiplier), costFunction(costFunction) {}

    // LINEAR: b × L × m; EXPONENTIAL: b × m^L.
    double getUpgradeCost(double level) const;

    double baseCost;
    double costMultiplier;
    FunctionType costFunction;
};

} // namespace currentGame::idle::utils
