/*
 * Pins down the numbers behind the player's options and the form in which those options are saved.
 * The timing and money getters take a flag that selects the computer's value for true and the
 * human's for false, and the tests ask for both sides so that a mix-up shows. The last test
 * serializes settings and reads them back twice, once as a generic record to see the field names
 * and once as a Settings object. Each test builds its own objects, so nothing carries over between
 * them.
 */
#include "currentGame/settings/Settings.h"

#include "platform/RecordText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace currentGame::settings;

TEST(Settings, DifficultyTables) {
    struct Row {
        DifficultyMode mode;
        double cpuStep, humanStep, cpuMoney, humanMoney;
    };
    // The sides run in opposite directions: from easy to ironman the computer's step falls from
    // 2000 to 800 while the human's rises from 500 to 2000. No row has equal values for both
    // sides, so a swapped flag fails in every mode.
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
    // Counted from zero, so the last of the four modes has index 3.
    EXPECT_EQ(index(DifficultyMode::DIFFICULT_IRONMAN), 3);
    // An unknown name gives an empty result and not a default mode, so the caller has to decide
    // what to use instead.
    EXPECT_EQ(difficultyModeFromName("DIFFICULT_NIGHTMARE"), std::nullopt);
}

TEST(Settings, FastMovesSpeedUpOnlyTheComputer) {
    Settings s;
    EXPECT_EQ(s.get_aiActionDelay(), 0.5);
    // With fast moves off, both sides must get the same times.
    for (bool cpu : {false, true}) {
        EXPECT_EQ(s.getMovementTimePerNode(cpu), 0.3);
        EXPECT_EQ(s.getAttackTime(cpu), 1.0);
        EXPECT_EQ(s.getAttackStartBonusCellTime(cpu), 0.5);
        EXPECT_EQ(s.getAttackBonusCellTime(cpu), 0.2);
    }
    s.fastCPUMoves = true;
    // The value set here does not show while fast moves are on: the getter returns 0.1, not 7.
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

TEST(Settings, EveryFieldTravelsByItsNameWithItsDefault) {
    // Saved games name these fields: a renamed or dropped one loses the player's option.
    struct Field {
        const char* name;
        platform::Value fresh;
    };
    const Field fields[] = {
        {"sfxVolume", 0.7},
        {"sfxEnabled", true},
        {"scrollStopSpeed", 1.0},
        {"scrollSpeed", 2.0},
        {"scrollMaxSpeed", 30.0},
        {"scrollEasingFactor", 1.5},
        {"playerStrategicAttackMinMinutes", 0.1},
        {"playerStrategicAttackMaxMinutes", 0.15},
        {"musicVolume", 0.7},
        {"musicEnabled", true},
        {"fastCPUMoves", false},
        {"difficulty", platform::Enumerator{"currentGame.settings.DifficultyMode", "DIFFICULT_NORMAL"}},
        {"cheat_skipTutorial", false},
        {"cheat_aiDontAttack", false},
        {"cheat_acceleratedTime", false},
        {"aiStrategicAttackMinMinutes", 1.0},
        {"aiStrategicAttackMaxMinutes", 3.0},
    };
    // Read back as a generic record, so the names and values checked are those in the text itself.
    const platform::Value written = platform::RecordText::read(platform::serialize(Settings()));
    const platform::Instance* object = written.asInstance();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->className, "currentGame.settings.Settings");
    // An equal count together with a successful lookup of all 17 names rules out extra fields as
    // well as missing ones.
    EXPECT_EQ(object->fields.size(), std::size(fields));
    for (const auto& f : fields) {
        const platform::Value* value = object->fields.find(f.name);
        ASSERT_NE(value, nullptr) << f.name;
        EXPECT_EQ(*value, f.fresh) << f.name;
    }

    // Every field comes back with a changed value, not with its default.
    Settings changed;
    // The numbers differ from each other as well as from the defaults, so two fields swapped on
    // the way would change the text.
    changed.sfxVolume = 0.1;
    changed.sfxEnabled = false;
    changed.scrollStopSpeed = 3;
    changed.scrollSpeed = 4;
    changed.scrollMaxSpeed = 5;
    changed.scrollEasingFactor = 6;
    changed.playerStrategicAttackMinMinutes = 7;
    changed.playerStrategicAttackMaxMinutes = 8;
    changed.musicVolume = 0.2;
    changed.musicEnabled = false;
    changed.fastCPUMoves = true;
    changed.difficulty = DifficultyMode::DIFFICULT_EASY;
    changed.cheat_skipTutorial = true;
    changed.cheat_aiDontAttack = true;
    changed.cheat_acceleratedTime = true;
    changed.aiStrategicAttackMinMinutes = 9;
    changed.aiStrategicAttackMaxMinutes = 10;
    const std::string text = platform::serialize(changed);
    // A field that the reader skipped would fall back to its default and make the second text
    // differ.
    EXPECT_EQ(platform::serialize(platform::unserialize<Settings>(text)), text);
    // Without this, a serializer that wrote the same text for any settings would pass the
    // comparison above.
    EXPECT_NE(text, platform::serialize(Settings()));
}
