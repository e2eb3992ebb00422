/*
 * Pins the price, income and upkeep formulas with hand-computed values, each object being built
 * directly from numbers without any catalogue row.
 */
#include "currentGame/idle/utils/IdleAmortizator.h"
#include "currentGame/idle/utils/IdleGenerator.h"
#include "currentGame/idle/utils/IdleUpgrator.h"

#include <gtest/gtest.h>

using namespace currentGame::idle::utils;

TEST(Curves, CostIncomeAndUpkeep) {
    // Exponential price is base * multiplier^level: 40, 40 * 1.15 = 46, 46 * 1.15 = 52.9.
    const IdleUpgrator exp(40, 1.15, FunctionType::EXPONENTIAL);
    EXPECT_DOUBLE_EQ(exp.getUpgradeCost(0), 40);
    EXPECT_DOUBLE_EQ(exp.getUpgradeCost(1), 46);
    EXPECT_DOUBLE_EQ(exp.getUpgradeCost(2), 52.9);
    // Linear price is base * multiplier * level, so level 0 is free and level 2 costs 40 * 1.5 * 2
    // = 120.
    const IdleUpgrator lin(40, 1.5, FunctionType::LINEAR);
    EXPECT_DOUBLE_EQ(lin.getUpgradeCost(0), 0);
    EXPECT_DOUBLE_EQ(lin.getUpgradeCost(2), 120);

    const IdleGenerator income(0.2, 10, FunctionType::LINEAR, "MONEY");
    EXPECT_DOUBLE_EQ(income.getIncomeRate(0), 0);
    EXPECT_DOUBLE_EQ(income.getIncomeRate(1), 2);
    EXPECT_DOUBLE_EQ(IdleGenerator(0.2, 10, FunctionType::EXPONENTIAL, "MONEY").getIncomeRate(0), 0.2);

    // The factor is min + (1 - min) * easing / (easing + level); at level 10 that is 0.25 + 0.75 *
    // 50 / 60 = 0.875.
    const IdleAmortizator upkeep(0.25, 50);
    for (auto [level, factor] : {std::pair{0.0, 1.0}, {10.0, 0.875}, {50.0, 0.625}, {100.0, 0.5}})
        EXPECT_DOUBLE_EQ(upkeep.getAmortization(level), factor) << level;
    const IdleAmortizator flat(0.25, 0); // no easing: no division by zero
    EXPECT_DOUBLE_EQ(flat.getAmortization(0), 1);
    EXPECT_DOUBLE_EQ(flat.getAmortization(3), 0.25);
}
