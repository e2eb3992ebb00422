/*
 * Runs the battle map checker and compares the sentences it returns, an empty list meaning a map
 * without problems. One fixture takes the maps and rules the game itself lists and expects no
 * problem. The other starts from the text of one good map, breaks one thing at a time, either in
 * the text before loading or in the tiles after it, and looks for the exact sentence. Both rely on
 * process-wide state, the asset root or the game's singletons, which their TearDown puts back.
 */
#include "currentGame/map/BattleMapChecker.h"
#include "../../support/TempDir.h"
#include "currentGame/config/IdleResourcesConfig.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/idle/resources/IdleResource.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/tacticBattle/TacticBattleHelper.h"
#include "platform/AssetFiles.h"
#include "platform/Trace.h"
#include "platform/tilemap/TmxLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using currentGame::map::BattleMapChecker;
using platform::tilemap::TileMap;
using platform::tilemap::TmxLoader;
using ::testing::Contains;

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the line ends as they are in the file, which matters to the cases that search
// for text spanning a line break. A file that cannot be opened gives an empty string, not an
// error.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Changes the first match only, so a search text must be long enough to hit the intended place. A
// search text that is absent fails the test by name instead of leaving a case that silently checks
// the unchanged map. It is an EXPECT because ASSERT cannot be used in a function that returns a
// value.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The shipped test map with the shipped tile sets, copied to a fresh folder, checked against a
// small scenario: three members of three factions, zones P1 and P2, three unit kinds.
class BattleMapCheckerTest : public ::testing::Test {
protected:
    // Only the tile sets are copied; the map stays in memory as text, so a case can alter it
    // without writing a file.
    void SetUp() override {
        const fs::path shipped = fs::path(TARNOVEL_SOURCE_ASSETS) / "maps";
        fs::create_directories(dir.path() / "maps");
        // The map names its tile sets by bare file name, such as source="deployTiles.tsx", so they
        // have to lie in maps/, the folder of the path the text is loaded under.
        for (const char* tsx : {"deployTiles.tsx", "obstacleTiles.tsx", "terrainTiles.tsx"})
            fs::copy_file(shipped / tsx, dir.path() / "maps" / tsx);
        base = readFile(shipped / "mapTest.tmx");
        // The root is shared by the whole process and points into this test's temporary folder
        // until TearDown resets it. That happens before the folder member is destroyed.
        platform::AssetFiles::setRoot(dir.path());
        rules.members = {"player1", "cpu1", "cpu2"};
        rules.factions = {"Kingdom", "Iron Horde", "Serpent Court"};
        rules.zones = {"P1", "P2"};
        rules.unitIds = {"SOLDIER", "OGRE", "ARCHER"};
    }
    void TearDown() override { platform::AssetFiles::resetRoot(); }

    // Loads the text under a path at which no file exists; that path is what the problems begin
    // with. A text the loader refuses gives its error as the single problem, so a case can expect
    // a sentence from the loader or from the checker in the same way.
    std::vector<std::string> checkText(const std::string& text) {
        auto loaded = TmxLoader::loadFromText(text, "maps/t.tmx");
        if (!loaded) return {loaded.error};
        return BattleMapChecker::check(*loaded.map, rules);
    }

    testsupport::TempDir dir;
    std::string base;
    BattleMapChecker::Rules rules;
};

} // namespace

// Drops the singletons after the test, so that tables and managers set up for the shipped maps do
// not reach later tests in the same process.
struct BattleMapCheckerShipped : ::testing::Test {
    void TearDown() override {
        currentGame::factions::FactionsManager::reset();
        currentGame::mapElements::units::UnitFactory::reset();
        currentGame::events::MainEventDispatcher::reset();
        currentGame::tacticBattle::TacticBattleHelper::reset();
        currentGame::config::UnitsConfig::reset();
        currentGame::config::IdleResourcesConfig::reset();
        currentGame::idle::resources::IdleResource::reset();
    }
};

TEST_F(BattleMapCheckerShipped, EveryShippedMapLoadsAndHasWhatTheBattlesNeed) {
    platform::TraceCapture traces; // the tables' own log
    const auto maps = BattleMapChecker::shippedMaps();
    std::vector<std::string> paths;
    for (const auto& m : maps) {
        paths.push_back(m.path);
        // Compared with an empty list rather than tested with empty(), so that a failure prints
        // the problems found. The first call judges the map by its rules, the second asks for the
        // problems of loading it.
        EXPECT_EQ(BattleMapChecker::check(m.path, m.rules), std::vector<std::string>{}) << m.path;
        EXPECT_EQ(BattleMapChecker::loadProblems(m), std::vector<std::string>{}) << m.path;
    }
    // Four maps by name and mapP2 to mapP12, 15 in total. They are looked up one by one, so the
    // list may hold further maps and its order does not matter.
    std::vector<std::string> expected = {"maps/mapTutorial.tmx", "maps/mapVardoms.tmx",
                                         "maps/mapVardomsOriginal.tmx", "maps/mapTest.tmx"};
    for (int p = 2; p <= 12; ++p)
        expected.push_back("maps/mapP" + std::to_string(p) + ".tmx");
    for (const auto& path : expected)
        EXPECT_THAT(paths, Contains(path));
    // A map both scenarios fight on is held to the members and zones of both.
    for (const auto& m : maps)
        if (m.path == "maps/mapP5.tmx") {
            // If mapP5 were not listed this loop would check nothing, but the search above would
            // already have failed. An owner has to be a member of every scenario on the map, so
            // cpu1, present in just one of them, drops out.
            EXPECT_EQ(m.rules.zones, (std::set<std::string>{"P2", "P4", "P5", "P7", "P8"}));
            EXPECT_TRUE(m.rules.members.contains("player1"));
            EXPECT_FALSE(m.rules.members.contains("cpu1")) << "cpu1 plays only the main scenario";
        }
}

// The baseline for the cases below: the untouched text gives no problem, so what a changed text
// gives comes from its change.
TEST_F(BattleMapCheckerTest, TheTestMapPassesAsShipped) {
    EXPECT_EQ(checkText(base), std::vector<std::string>{});
}

// Objectives read as side:type->target*turns, with a comma between sides and a semicolon between
// the objectives of one side. Adding ";" after "Test Town*10" therefore leaves an empty second
// objective for the attacker, reported as "" without "->". The search texts spell the arrow as
// -&gt; because they match the raw XML, while the problems show it decoded.
TEST_F(BattleMapCheckerTest, FindsWhatTheLoaderOrTheBattleWouldTripOver) {
    const std::string p = "maps/t.tmx: ";
    const struct {
        const char* name;
        // The whole map with one replacement. Positions are pixels here but cells in the problem:
        // moving the archer to x 300, y 200 puts it on cell (3, 2), which is taken. The
        // deployPoints cases insert a property at the first properties block and depend on its
        // line break and two-space indent.
        std::string text;
        // The full sentence, including the numbers the checker works out: with 6 deploy points
        // asked for, zone P1 fails because the rings around the buildings leave it 5 cells.
        std::string problem;
    } cases[] = {
        {"no deploy layer", replaced(base, "name=\"Deploy\"", "name=\"Zones\""),
         p + "no tile layer \"Deploy\""},
        {"no units group", replaced(base, "name=\"Units\"", "name=\"Troops\""),
         p + "no object group \"Units\""},
        {"no deploy tile set", replaced(base, "source=\"deployTiles.tsx\"", "source=\"terrainTiles.tsx\""),
         p + "no tile set \"deployTiles\""},
        {"no objectives", replaced(base, "name=\"objectives\"", "name=\"goals\""),
         p + "no map property \"objectives\""},
        {"staggered columns", replaced(base, "staggeraxis=\"y\"", "staggeraxis=\"x\""),
         p + "staggered by columns (staggeraxis x); the battle code needs staggered rows"},
        {"unknown unit", replaced(base, "name=\"OGRE\"", "name=\"DRAGON\""),
         p + "unit 5 (DRAGON) is no unit id of the unit table"},
        {"unknown owner", replaced(base, "type=\"cpu2\"", "type=\"cpu9\""),
         p + "unit 4 (ARCHER): owner \"cpu9\" is no member of every scenario that fights here"},
        {"building owner", replaced(base, "type=\"neutral\"", "type=\"rebels\""),
         p + "building 2 (Factory): owner \"rebels\" is no member of every scenario that fights here"},
        {"building kind", replaced(base, "name=\"Factory\"", "name=\"Barracks\""),
         p + "building 2 (Barracks) is no building kind (City, Factory, Airport, NavalBase)"},
        {"two units on a cell", replaced(base, "x=\"539.5\" y=\"336.5\"", "x=\"300\" y=\"200\""),
         p + "unit 4 (ARCHER) shares the cell (3, 2) with another unit"},
        {"two buildings on a cell", replaced(base, "x=\"207.5\" y=\"311.5\"", "x=\"410\" y=\"240\""),
         p + "building 2 (Factory) shares the cell (5, 4) with another building"},
        {"unit on the rim", replaced(base, "x=\"290.5\" y=\"192.5\"", "x=\"0\" y=\"0\""),
         p + "unit 3 (SOLDIER) stands on LIMBO at (0, 0)"},
        {"name used twice", replaced(base, "value=\"Test Works\"", "value=\"Test Town\""),
         p + "building 2 (Factory): objectiveName \"Test Town\" is used twice"},
        {"side word", replaced(base, "defender:destroy", "cpu1:destroy"),
         p + "objectives entry \"cpu1:destroy->attacker*10\" is for \"cpu1\", not attacker or defender"},
        {"a side without objectives", replaced(base, ",defender:destroy-&gt;attacker*10", ""),
         p + "no objectives for the defender"},
        {"empty objective", replaced(base, "Test Town*10,", "Test Town*10;,"),
         p + "objectives of the attacker: \"\" has no \"->\""},
        {"type word", replaced(base, "attacker:capture", "attacker:conquer"),
         p + "objectives of the attacker: \"conquer->Test Town*10\": \"conquer\" is not capture, defend or "
             "destroy"},
        {"capture of no building",
         replaced(base, "attacker:capture-&gt;Test Town", "attacker:capture-&gt;Marksman"),
         p + "objectives of the attacker: \"capture->Marksman*10\": \"Marksman\" is no building to capture"},
        {"target of nothing", replaced(base, "destroy-&gt;attacker*10\"/>", "destroy-&gt;nobody*10\"/>"),
         p + "objectives of the defender: \"destroy->nobody*10\": \"nobody\" names nothing on the map or in "
             "the "
             "scenario"},
        {"turns", replaced(base, "attacker*10\"/>", "attacker*0\"/>"),
         p + "objectives of the defender: \"destroy->attacker*0\": turns \"0\" is not a whole number above "
             "0"},
        {"unit objectives have no sides", replaced(base, "defend-&gt;Marksman", "defend-&gt;attacker"),
         p + "unit 4 (ARCHER): iaObjective: \"defend->attacker*10\": \"attacker\" names nothing on the map "
             "or in the "
             "scenario"},
        {"deploy points",
         replaced(base, "<properties>\n  <property",
                  "<properties>\n  <property name=\"deployPoints\" value=\"4x\"/>\n  <property"),
         p + "deployPoints \"4x\" is not a whole number"},
        {"room to deploy",
         replaced(base, "<properties>\n  <property",
                  "<properties>\n  <property name=\"deployPoints\" value=\"6\"/>\n  <property"),
         p + "deploy zone P1 keeps 5 cells once the buildings take their rings, fewer than the 6 deploy "
             "points"},
    };
    // Contains rather than equality, since one change may cause further problems, as a renamed
    // layer or target can.
    for (const auto& c : cases)
        EXPECT_THAT(checkText(c.text), Contains(c.problem)) << c.name;
}

// These faults are set on the loaded tiles, where a cell can be addressed by column and row.
TEST_F(BattleMapCheckerTest, FindsBadTilesAndMissingZones) {
    auto loaded = TmxLoader::loadFromText(base, "maps/t.tmx");
    ASSERT_TRUE(loaded);
    TileMap& map = *loaded.map;
    // A tile's gid is its tile set's first gid plus its place in the set, and 0 means an empty
    // cell. The deploy set starts at 1, so deploy + 3 is the gid 4 named in the problem. Its tiles
    // stand for zones from P1 on, which makes deploy + 8 zone P9. The first terrain tile is
    // GRASSLAND.
    const std::uint32_t deploy = map.findTileSet("deployTiles")->firstGid();
    const std::uint32_t terrain = map.findTileSet("terrainTiles")->firstGid();
    const struct {
        const char* name;
        std::function<void(TileMap&)> change;
        std::string problem;
    } cases[] = {
        {"no terrain", [](TileMap& m) { m.findLayer("Terrain")->at(3, 4).gid = 0; },
         "cell (3, 4) has no terrain"},
        {"grass on the rim", [&](TileMap& m) { m.findLayer("Terrain")->at(9, 5).gid = terrain; },
         "cell (9, 5) on the rim is GRASSLAND, not LIMBO"},
        {"raised grass", [&](TileMap& m) { m.findLayer("UpperTerrain")->at(4, 4).gid = terrain; },
         "cell (4, 4): raised terrain \"GRASSLAND\" is not FOREST, HILL or MOUNTAIN"},
        {"drawn from another set", [&](TileMap& m) { m.findLayer("Obstacles")->at(2, 2).gid = deploy + 3; },
         "layer \"Obstacles\" cell (2, 2): gid 4 is read from \"obstacleTiles\" but drawn from "
         "\"deployTiles\""},
        {"deploy on the rim", [&](TileMap& m) { m.findLayer("Deploy")->at(0, 0).gid = deploy; },
         "deploy tile at (0, 0) on LIMBO: it would stay drawn and take nobody"},
        {"deploy at sea", [&](TileMap& m) { m.findLayer("Deploy")->at(2, 7).gid = deploy; },
         "deploy tile at (2, 7) on SEA, where no unit may deploy"},
        {"a stray zone", [&](TileMap& m) { m.findLayer("Deploy")->at(5, 2).gid = deploy + 8; },
         "deploy zone P9 belongs to no province that fights here"},
    };
    for (const auto& c : cases) {
        // A fresh load for each case keeps one change out of the next and leaves map untouched for
        // the last check. The gids taken from map hold here too, because the text is the same.
        auto copy = TmxLoader::loadFromText(base, "maps/t.tmx");
        c.change(*copy.map);
        EXPECT_THAT(BattleMapChecker::check(*copy.map, rules), Contains("maps/t.tmx: " + c.problem))
            << c.name;
    }
    // The reverse of the stray zone: the rules ask for a zone the map does not paint. The rules
    // belong to the fixture, which is built anew for each test, so the addition stays in this one.
    rules.zones.insert("P3");
    EXPECT_THAT(BattleMapChecker::check(map, rules),
                Contains("maps/t.tmx: no deploy zone for P3, which fights here"));
}
