/*
 * Checks how the game's saved state is turned into a record object and read back, including what
 * happens when parts of the stored data are damaged. Plain values sit directly in the record,
 * while the settings and the two member maps are stored as texts inside it and are parsed in steps
 * of their own. A part that cannot be read is traced and keeps the value it had, and the other
 * parts are still read. Reading also moves member records of the older single-scenario layout
 * under the current scenario, guarded by a flag. Most tests take a fresh record, change a few
 * keys, read it and look at both the state and the traces.
 */
#include "currentGame/gamestate/GameState.h"
#include "platform/RecordText.h"
#include "platform/Trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

using namespace currentGame::gamestate;
using currentGame::settings::DifficultyMode;
using currentGame::settings::Settings;
using platform::Value;

namespace {

// A stored payload: the object of a fresh record with some keys replaced.
Value payloadWith(std::initializer_list<platform::Fields::Entry> changes) {
    // A complete record is the starting point, so the keys that a test does not name hold valid
    // defaults and cannot cause traces of their own.
    Value object = GameState().toObject();
    for (const auto& [key, value] : changes)
        object.asRecord()->fields.set(key, value);
    return object;
}

// Builds the text form in which a map of member records is stored. The member values are opaque
// strings at this level, so short ones such as "p" will do.
std::string memberMapText(std::initializer_list<std::pair<std::string, std::string>> members) {
    MemberRecords map;
    for (const auto& [k, v] : members)
        map[k] = v;
    return platform::serialize(map);
}

// Records what the settings hook receives. The number of entries tells how often settings were
// read successfully, and each value shows which settings arrived.
class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameState::setOnSettingsRead([this](const Settings& s) { hookCalls.push_back(s.musicEnabled); });
    }
    // The hook is shared by all GameState objects and captures this fixture, so it has to be
    // removed before the fixture is destroyed.
    void TearDown() override { GameState::setOnSettingsRead(nullptr); }
    std::vector<bool> hookCalls;
};

} // namespace

TEST_F(GameStateTest, WritesItsKeysInOrderAndReadsBackItsDefaults) {
    const GameState fresh;
    const Value object = fresh.toObject();
    // Key, and the stored default for the plain keys (the three texts are checked below).
    const std::pair<const char*, std::optional<Value>> table[] = {
        {"maxScore", Value(0)},
        {"coins", Value(0)},
        {"market", Value(platform::Array{})},
        {"firstPlay", Value(true)},
        {"team", Value("")},
        {"playSessions", Value(0)},
        {"adsEnabled", Value(true)},
        {"settings", std::nullopt},
        {"idleInfo", std::nullopt},
        {"scenariosIdleInfo", std::nullopt},
        {"hasLegacyIdleInfo", Value(true)},
        {"processLegacySavegame", Value(true)},
        {"alreadyRated", Value(false)},
        {"initialSessionDate", Value()},
        {"currentScenario", Value("MAIN")},
        {"battleInProgress", Value()},
        {"invadingFromScenario", Value()},
        {"unlockedScenarios", Value(platform::Array{"MAIN"})},
        {"premiumCoins", Value(10.0)},
        {"onGoingTutorial", Value(false)},
        {"timeNextDiamondRefillAvailable", Value(0.0)},
    };
    std::vector<std::string> keys, expectedKeys;
    for (const auto& [k, v] : object.asRecord()->fields)
        keys.push_back(k);
    // The expected keys are gathered in table order and compared as a whole afterwards, so a
    // missing, extra or misplaced key fails there. An entry with nullopt skips the value check,
    // whereas Value() demands a stored null.
    for (const auto& [key, stored] : table) {
        expectedKeys.push_back(key);
        const Value* value = object.asRecord()->fields.find(key);
        if (stored && value) {
            EXPECT_EQ(*value, *stored) << key; // the kind counts too
        }
    }
    EXPECT_EQ(keys, expectedKeys);
    const auto& f = object.asRecord()->fields;
    EXPECT_EQ(*f.find("settings"), Value(platform::serialize(Settings())));
    EXPECT_EQ(*f.find("idleInfo"), Value(platform::serialize(MemberRecords())));
    // The scenario text is compared after parsing, so this check is about its content: one
    // scenario, "MAIN", without members.
    EXPECT_EQ(platform::unserialize<ScenarioRecords>(*f.find("scenariosIdleInfo")->asText()),
              (ScenarioRecords{{"MAIN", MemberRecords()}}));
    EXPECT_EQ(fresh.get_currentScenario(), "MAIN");
    ASSERT_EQ(fresh.scenariosIdleInfo.size(), 1u);
    EXPECT_TRUE(fresh.scenariosIdleInfo.at("MAIN").empty());

    GameState read;
    read.fromObject(object);
    EXPECT_FALSE(read.hasLegacyIdleInfo); // the empty legacy map was "migrated"
    // Reading switched the flag off while the object was written with it on. Setting it back
    // leaves no expected difference, so the whole objects can be compared.
    read.hasLegacyIdleInfo = true;
    EXPECT_EQ(read.toObject(), object);
    // Reading the object called the hook once, with music enabled by default. Constructing a state
    // or writing one does not call it.
    EXPECT_EQ(hookCalls, std::vector<bool>{true});
}

TEST_F(GameStateTest, ChangedValuesRoundTripThroughTheObject) {
    GameState a;
    a.set_coins(12);
    a.set_team("red");
    a.set_market(platform::Array{"sword"});
    // get_settings() hands out the stored settings themselves, so the assignment changes the state
    // that is written below.
    a.get_settings().difficulty = DifficultyMode::DIFFICULT_IRONMAN;
    a.get_settings().musicEnabled = false;
    a.set_currentScenario("FROZEN");
    // A member record is text inside the map text, which is again text inside the record. Its
    // quotes have to survive being escaped at each level.
    a.getScenarioIdleInfo("FROZEN")["player1"] = R"({"$record":{"provincesOwned":["P1"]}})";
    a.initialSessionDate = platform::Date{1.5e12};
    a.battleInProgress = BattleInProgress{"cpu1", "player1", "P3"};
    a.invadingFromScenario = "MAIN";
    a.unlockedScenarios = {"MAIN", "FROZEN"};
    a.premiumCoins = std::numeric_limits<double>::quiet_NaN();

    GameState b;
    b.fromObject(a.toObject());
    EXPECT_EQ(b.get_coins(), 12);
    EXPECT_EQ(b.get_team(), "red");
    EXPECT_EQ(b.get_market(), a.get_market());
    EXPECT_EQ(b.get_settings().difficulty, DifficultyMode::DIFFICULT_IRONMAN);
    EXPECT_EQ(b.get_currentScenario(), "FROZEN");
    EXPECT_EQ(b.scenariosIdleInfo, a.scenariosIdleInfo);
    EXPECT_EQ(b.initialSessionDate, a.initialSessionDate);
    EXPECT_EQ(b.battleInProgress, a.battleInProgress);
    EXPECT_EQ(b.invadingFromScenario, "MAIN");
    EXPECT_EQ(b.unlockedScenarios, a.unlockedScenarios);
    // NaN is unequal to itself, so the usual comparison would fail even after a correct round
    // trip.
    EXPECT_TRUE(std::isnan(b.premiumCoins));
    EXPECT_EQ(hookCalls, std::vector<bool>{false});
}

TEST_F(GameStateTest, LegacyMemberRecordsMoveUnderTheCurrentScenarioOnce) {
    Value legacy = GameState().toObject();
    auto& f = legacy.asRecord()->fields;
    // The single-scenario layout: member records in "idleInfo", no "hasLegacyIdleInfo".
    platform::Fields older;
    // Both keys of the newer layout are left out, not set to false or empty. A missing flag must
    // count as "still to be moved", or old saves would lose their members.
    for (const auto& [k, v] : f)
        if (k != "hasLegacyIdleInfo" && k != "scenariosIdleInfo") older.set(k, v);
    older.set("idleInfo", memberMapText({{"player1", "p"}, {"cpu1", "c"}}));
    older.set("currentScenario", "FROZEN");

    GameState g;
    g.fromObject(platform::Record{older});
    EXPECT_FALSE(g.hasLegacyIdleInfo);
    // The old map is emptied after the move, so the members exist in one place and are not written
    // out twice.
    EXPECT_TRUE(g.idleInfo.empty());
    ASSERT_TRUE(g.scenariosIdleInfo.count("FROZEN"));
    EXPECT_EQ(g.scenariosIdleInfo.at("FROZEN").at("cpu1"), "c");

    // Read again: the flag is now false, so the records already in place stay.
    g.getScenarioIdleInfo("FROZEN")["cpu1"] = "newer";
    // The old map in this record still holds cpu1 as "c". If the flag were ignored, the second
    // read would put it over "newer".
    older.set("hasLegacyIdleInfo", false);
    older.set("scenariosIdleInfo", platform::serialize(g.scenariosIdleInfo));
    g.fromObject(platform::Record{older});
    EXPECT_EQ(g.scenariosIdleInfo.at("FROZEN").at("cpu1"), "newer");

    // A reset record (flag true, empty legacy map) replaces nothing that was saved.
    GameState reset;
    // A fresh state has the flag on, so writing and reading it runs the move with an empty old
    // map. The move must add members to the scenario, not replace its map, or "chosen" would be
    // lost.
    reset.getScenarioIdleInfo("MAIN")["player1"] = "chosen";
    Value saved = reset.toObject();
    GameState reread;
    reread.fromObject(saved);
    EXPECT_EQ(reread.scenariosIdleInfo.at("MAIN").at("player1"), "chosen");
    EXPECT_FALSE(reread.hasLegacyIdleInfo);
}

TEST_F(GameStateTest, EachGuardedTextStepFailsAloneAndKeepsItsPreviousValue) {
    Settings hard;
    // A difficulty other than the default shows whether the settings text was taken: HARD means it
    // was read, NORMAL that the previous value stayed.
    hard.difficulty = DifficultyMode::DIFFICULT_HARD;
    const std::string goodSettings = platform::serialize(hard);
    ScenarioRecords scenarios;
    scenarios["FROZEN"]["cpu1"] = "c";
    const std::string goodScenarios = platform::serialize(scenarios);
    const std::string goodLegacy = memberMapText({{"player1", "p"}});

    struct Case {
        const char* key;
        Value damaged;
        const char* trace;
    };
    // The texts fail in different ways: cut off in the middle, naming an unknown class or enum
    // value, holding the wrong kind of object, or not being text at all. They must all end the
    // same way, with one trace and the old value kept.
    const Case cases[] = {
        {"settings",
         "{\"$class\":\"currentGame.settings.Settings\",\"fields\":", "Cannot Unserialize settings"},
        {"settings", R"({"$class":"evil.Settings","fields":{}})", "Cannot Unserialize settings"},
        {"settings",
         R"({"$class":"currentGame.settings.Settings","fields":{"difficulty":)"
         R"({"$enum":"currentGame.settings.DifficultyMode","value":"DIFFICULT_NIGHTMARE"}}})",
         "Cannot Unserialize settings"},
        {"settings", R"({"$map":{}})", "Cannot Unserialize settings"},
        {"settings", 3, "Cannot Unserialize settings"},
        {"scenariosIdleInfo", "{\"$map\":{\"FROZEN\":", "Cannot Unserialize ScenariosIdleInfo"},
        {"scenariosIdleInfo", R"({"$map":{"FROZEN":{"$map":{"cpu1":1}}}})",
         "Cannot Unserialize ScenariosIdleInfo"},
        {"idleInfo", "[", "Cannot Unserialize Legacy idleInfo"},
        {"idleInfo", R"({"$record":{"player1":"p"}})", "Cannot Unserialize Legacy idleInfo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + platform::RecordText::write(c.damaged));
        Value payload = payloadWith({{"coins", 9},
                                     {"currentScenario", "FROZEN"},
                                     {"settings", goodSettings},
                                     {"scenariosIdleInfo", goodScenarios},
                                     {"idleInfo", goodLegacy}});
        // The good texts are set first and one of them is then overwritten, so what goes wrong
        // below comes from that single key.
        payload.asRecord()->fields.set(c.key, c.damaged);
        hookCalls.clear();
        GameState g;
        // This entry shows whether the scenario map was replaced. It disappears when the stored
        // map is read, and is still there when that step fails.
        g.getScenarioIdleInfo("OLD")["x"] = "kept";
        platform::TraceCapture traces;
        g.fromObject(payload);
        EXPECT_TRUE(traces.contains(c.trace));
        EXPECT_TRUE(traces.contains("GameState.cpp:")); // with its source position
        // Exactly one trace means that the failure did not spread to the other two texts or the
        // plain keys.
        EXPECT_EQ(traces.lines().size(), 1u);
        EXPECT_EQ(g.get_coins(), 9);
        const std::string key = c.key;
        EXPECT_EQ(g.get_settings().difficulty,
                  key == "settings" ? DifficultyMode::DIFFICULT_NORMAL : DifficultyMode::DIFFICULT_HARD);
        EXPECT_EQ(hookCalls.size(), key == "settings" ? 0u : 1u);
        EXPECT_EQ(g.scenariosIdleInfo.count("OLD"), key == "scenariosIdleInfo" ? 1u : 0u);
        // The flag stays on when the old map could not be read, so the record is not marked as
        // moved although nothing was. In the other cases player1 arrives under "FROZEN", even when
        // the scenario text itself was damaged.
        EXPECT_EQ(g.hasLegacyIdleInfo, key == "idleInfo");
        if (key == "idleInfo")
            EXPECT_FALSE(g.scenariosIdleInfo.at("FROZEN").count("player1"));
        else
            EXPECT_EQ(g.scenariosIdleInfo.at("FROZEN").at("player1"), "p");
    }
}

TEST_F(GameStateTest, PlainValuesOfTheWrongKindKeepThePreviousValue) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Kinds are not converted: the text "3" is no number and 0 is no boolean. A number can also be
    // refused for its value: NaN and infinity, 1e300, which does not fit an integer, and a
    // negative session count.
    const std::pair<const char*, Value> bad[] = {
        {"maxScore", nan},
        {"coins", inf},
        {"playSessions", "3"},
        {"playSessions", 1e300},
        {"playSessions", -1}, // a count below zero
        {"firstPlay", 0},
        {"team", 5},
        {"market", "none"},
        {"currentScenario", Value()},
        {"unlockedScenarios", platform::Array{1}},
        {"battleInProgress", platform::Record{{{"attacker", "a"}, {"defender", "d"}}}},
        {"initialSessionDate", "today"},
        {"invadingFromScenario", 2},
        {"premiumCoins", "ten"},
        {"onGoingTutorial", Value()},
    };
    const Value before = GameState().toObject();
    for (const auto& [key, value] : bad) {
        SCOPED_TRACE(key);
        GameState g;
        platform::TraceCapture traces;
        g.fromObject(payloadWith({{key, value}}));
        EXPECT_TRUE(traces.contains(std::string("\"") + key + "\""));
        // The move of the old map still takes place and clears the flag, so it is set back before
        // the comparison. The rest must equal a fresh record, which shows that one refused key
        // leaves its neighbours untouched.
        g.hasLegacyIdleInfo = true;
        EXPECT_EQ(g.toObject(), before);
    }

    GameState g;
    // Both optional values are filled beforehand, as a null that was ignored could not be told
    // from one that was read if they started out empty.
    g.battleInProgress = BattleInProgress{"a", "d", "P1"};
    g.invadingFromScenario = "MAIN";
    g.fromObject(payloadWith({{"maxScore", 3.9},
                              {"coins", -2.5},
                              {"battleInProgress", Value()},
                              {"invadingFromScenario", Value()},
                              {"premiumCoins", 4}}));
    EXPECT_EQ(g.get_maxScore(), 3); // the whole part of the stored number
    // The fraction is cut off towards zero, so -2.5 becomes -2 and not -3. A negative number of
    // coins is accepted, unlike a negative session count.
    EXPECT_EQ(g.get_coins(), -2);
    EXPECT_EQ(g.battleInProgress, std::nullopt); // null is a value for these keys
    EXPECT_EQ(g.invadingFromScenario, std::nullopt);
    EXPECT_EQ(g.premiumCoins, 4.0);

    platform::TraceCapture traces;
    GameState h;
    // A payload that is no record at all is refused as a whole with a trace, and the state keeps
    // its defaults.
    h.fromObject(platform::Array{});
    EXPECT_TRUE(traces.contains("instead of a record"));
    EXPECT_EQ(h.get_currentScenario(), "MAIN");
}

TEST_F(GameStateTest, ScenarioSetterAndMemberMaps) {
    GameState g;
    g.scenariosIdleInfo.clear();
    // The setter returns early for the id it already has, so it cannot be used to make sure that
    // the current scenario has an entry. A change of scenario does add one.
    EXPECT_EQ(g.set_currentScenario("MAIN"), "MAIN"); // its own id: nothing, also without an entry
    EXPECT_TRUE(g.scenariosIdleInfo.empty());
    g.set_currentScenario("FROZEN");
    EXPECT_TRUE(g.scenariosIdleInfo.count("FROZEN"));

    // The entry the setter adds while reading goes into the map that the scenarios step replaces.
    ScenarioRecords stored;
    stored["MAIN"]["player1"] = "p";
    GameState r;
    r.fromObject(
        payloadWith({{"currentScenario", "FROZEN"}, {"scenariosIdleInfo", platform::serialize(stored)}}));
    EXPECT_EQ(r.get_currentScenario(), "FROZEN");
    // The setter ran before the stored map took the place of the old one, so its entry is gone and
    // the current scenario has none. Code that uses at() on the current scenario would throw here,
    // whereas getScenarioIdleInfo() adds the missing entry.
    EXPECT_FALSE(r.scenariosIdleInfo.count("FROZEN"));
    EXPECT_TRUE(r.getScenarioIdleInfo("FROZEN").empty());
    EXPECT_TRUE(r.scenariosIdleInfo.count("FROZEN"));
}

TEST_F(GameStateTest, ASettingsTextLackingFieldsReadsThemAsZero) {
    GameState g;
    g.fromObject(payloadWith(
        {{"settings",
          R"({"$class":"currentGame.settings.Settings","fields":{"scrollSpeed":5,"fastCPUMoves":true}})"}}));
    const Settings& s = g.get_settings();
    EXPECT_EQ(s.scrollSpeed, 5.0);
    EXPECT_TRUE(s.fastCPUMoves);
    // Missing fields do not fall back to the defaults of Settings. A number becomes NaN, a switch
    // becomes false and the difficulty stays empty, so code using them has to handle those values.
    EXPECT_TRUE(std::isnan(s.sfxVolume));
    EXPECT_FALSE(s.sfxEnabled);
    EXPECT_FALSE(s.musicEnabled);
    EXPECT_EQ(s.difficulty, std::nullopt);
    EXPECT_EQ(s.getUpdateTimeUnit(false), 1000.0); // no difficulty plays as normal
    // An incomplete text still counts as read, so the hook runs. It gets false for the missing
    // music switch, although fresh settings have music on.
    EXPECT_EQ(hookCalls, std::vector<bool>{false});
}
