/*
 * Evaluates the price and income curves of buildings through one shared formula.
 */
#include "currentGame/idle/utils/IdleGenerator.h"
#include "currentGame/idle/utils/IdleUpgrator.h"

#include <cmath>

namespace currentGame::idle::utils {

namespace {
double curve(double base, double multiplier, FunctionType kind, double level) {
    // At level 0 the linear form gives 0 but the exponential one gives the base. Base 100 with
    // multiplier 1.5 at level 2 gives 300 and 225.
    return kind == FunctionType::LINEAR ? base * level * multiplier : base * std::pow(multiplier, level);
}
} // namespace

double IdleUpgrator::getUpgradeCost(double level) const {
    return curve(baseCost, costMultiplier, costFunction, level);
}

double IdleGenerator::getIncomeRate(double level) const {
    return curve(baseIncomeRate, incomeMultiplier, incomeFunction, level);
}

} // namespace currentGame::idle::utils
