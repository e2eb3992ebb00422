#pragma once

#include "currentGame/idle/utils/FunctionType.h"

#include <string>

namespace currentGame::idle::utils {

// Income of an infrastructure per time unit at a level.
class IdleGenerator {
public:
    IdleGenerator(double baseIncomeRate, double incomeMultiplier, FunctionType incomeFunction,
                  std::string generates)
        : baseIncomeRate(baseIncomeRate), incomeMultiplier(incomeMultiplier), incomeFunction(incomeFunction),
          generates(std::move(generates)) {}

    // LINEAR: b × L × m; EXPONENTIAL: b × m^L.
    double getIncomeRate(double level) const;

    double baseIncomeRate;
    double incomeMultiplier;
    FunctionType incomeFunction;
    std::string generates; // the resource earned; every table says "MONEY"
};

} // namespace currentGame::idle::utils
