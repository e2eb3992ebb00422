#include "currentGame/settings/Settings.h"

#include <gtest/gtest.h>

using namespace currentGame::settings;

TEST(Settings, DifficultyTables) {
    struct Row {
        DifficultyMode mode;
        double cpuStep, humanStep, cpuMoney, humanMoney;
    };
    const Row rows[] = {
        {DifficultyMode::DIFFICULT_EASY, 2000, 500, 0.5, 48},
        {DifficultyMode::DIFFICULT_NORMAL, 1200, 1000, 1, 24},
        {DifficultyMode::DIFFICULT_HARD, 1000, 1200, 5, 12},
        {DifficultyMode::DIFFICULT_IRONMAN, 800, 2000, 10, 1},
    };
    for (const auto& r : rows) {
        Settings s;
        s.difficulty = r.mode;
        SCOPED_TRACE(name(r.mode));
        EXPECT_EQ(s.getUpdateTimeUnit(true), r.cpuStep);
        EXPECT_EQ(s.getUpdateTimeUnit(false), r.humanStep);
        EXPECT_EQ(s.getMoneyMultiplier(true), r.cpuMoney);
        EXPECT_EQ(s.getMoneyMultiplier(false), r.humanMoney);
        EXPECT_EQ(difficultyModeFromName(name(r.mode)), r.mode);
    }
    EXPECT_EQ(Settings().difficulty, DifficultyMode::DIFFICULT_NORMAL);
    EXPECT_EQ(index(DifficultyMode::DIFFICULT_IRONMAN), 3);
    EXPECT_EQ(difficultyModeFromName("DIFFICULT_NIGHTMARE"), std::nullopt);
}

TEST(Settings, FastMovesSpeedUpOnlyTheComputer) {
    Settings s;
    EXPECT_EQ(s.get_aiActionDelay(), 0.5);
    for (bool cpu : {false, true}) {
        EXPECT_EQ(s.getMovementTimePerNode(cpu), 0.3);
        EXPECT_EQ(s.getAttackTime(cpu), 1.0);
        EXPECT_EQ(s.getAttackStartBonusCellTime(cpu), 0.5);
        EXPECT_EQ(s.getAttackBonusCellTime(cpu), 0.2);
    }
    s.fastCPUMoves = true;
    s.set_aiActionDelay(7);
    EXPECT_EQ(s.get_aiActionDelay(), 0.1);
    EXPECT_EQ(s.getMovementTimePerNode(true), 0.1);
    EXPECT_EQ(s.getMovementTimePerNode(false), 0.3);
    EXPECT_EQ(s.getAttackTime(true), 0.1);
    EXPECT_EQ(s.getAttackTime(false), 1.0);
    EXPECT_EQ(s.getAttackStartBonusCellTime(true), 0.1);
    EXPECT_EQ(s.getAttackBonusCellTime(true), 0.1);
    EXPECT_EQ(s.getAttackBonusCellTime(false), 0.2);
}
