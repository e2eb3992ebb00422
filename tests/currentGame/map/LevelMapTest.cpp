// The battle map's queries: movement and attack ranges of the units the map places, paths, the
// redraw after a zone is shown, the trace of its counts.

#include "currentGame/map/LevelMap.h"

#include "../support/MapBattleFixture.h"
#include "platform/Trace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using currentGame::map::LevelMap;
using testsupport::MapFile;
using testsupport::Offsets;

namespace {

// Foot units with the attack ranges of their names and 2 movement points.
const char* UNITS =
    "ID,NAME,ROLE,UNIT_TYPE,CATEGORY,ARMATURE,ATK_SOFT,ATK_HARD,ATK_MAGIC,ATK_TYPE,ARMOR_TYPE,DEF_GROUND,"
    "CRITICAL,"
    "FIRST_ATTACK,MIN_ATK_RNG,MAX_ATK_RNG,AMMO,MOV_RNG,FUEL,MOV_TYPE,ABILITIES\r\n"
    "R01,R01,INFANTRY,GROUND,INFANTRY,Units/Soldier,4,4,4,SWORD,SOFT,2,0,0,0,1,10,2,99,FOOT,\r\n"
    "R12,R12,INFANTRY,GROUND,INFANTRY,Units/Soldier,4,4,4,SWORD,SOFT,2,0,0,1,2,10,2,99,FOOT,\r\n"
    "R20,R20,INFANTRY,GROUND,INFANTRY,Units/Soldier,4,4,4,SWORD,SOFT,2,0,0,2,0,10,2,99,FOOT,";

class BattleMapQueries : public testsupport::MapBattleFixture {
protected:
    void SetUp() override {
        MapBattleFixture::SetUp();
        loadUnits(UNITS);
    }

    // The map loaded as the battle screen loads it, and given to the roster.
    LevelMap& load(MapFile file) {
        level = std::make_shared<LevelMap>();
        EXPECT_TRUE(level->init(layer, folder.write(file), "cpu1")) << level->get_loadError();
        model->init(level.get());
        return *level;
    }
    Unit& unitAt(int column, int row) {
        return *level->get_map()->centers[static_cast<std::size_t>(row * 9 + column)]->content;
    }
    static Offsets sorted(Offsets cells) {
        std::sort(cells.begin(), cells.end());
        return cells;
    }
};

} // namespace

TEST_F(BattleMapQueries, AttackRangesLieWithinTheMaximumAndOutsideTheMinimum) {
    MapFile file(9, 9);
    file.groups["Units"] = {file.unitAt("R01", "cpu1", 4, 4), file.unitAt("R12", "cpu1", 4, 6),
                            file.unitAt("R01", "cpu1", 0, 2), file.unitAt("R20", "cpu1", 6, 2)};
    file.set("Terrain", 3, 6, MapFile::LIMBO); // the only way to (2, 6) within two steps
    load(file);
    EXPECT_EQ(sorted(testsupport::offsetsOf(level->getAttackRange(unitAt(4, 4)))),
              (Offsets{{3, 3}, {3, 4}, {3, 5}, {4, 3}, {4, 5}, {5, 4}}));
    // The second ring of an even-row cell, less what the LIMBO cell cuts off.
    EXPECT_EQ(
        sorted(testsupport::offsetsOf(level->getAttackRange(unitAt(4, 6)))),
        (Offsets{{2, 5}, {2, 7}, {3, 4}, {3, 8}, {4, 4}, {4, 8}, {5, 4}, {5, 5}, {5, 7}, {5, 8}, {6, 6}}));
    // Column 0 of an even row also reaches the cells two rows away along the side.
    EXPECT_EQ(sorted(testsupport::offsetsOf(level->getAttackRange(unitAt(0, 2)))),
              (Offsets{{0, 0}, {0, 1}, {0, 3}, {0, 4}, {1, 2}}));
    // Measured from another cell; a maximum below the minimum reaches nothing.
    auto* from = level->get_map()->centers[1 * 9 + 7];
    EXPECT_EQ(level->getAttackRange(unitAt(4, 4), from).size(), 6u);
    EXPECT_TRUE(level->getAttackRange(unitAt(6, 2)).empty());
}

TEST_F(BattleMapQueries, MovementRangesHoldOnlyEmptyCellsTheUnitReaches) {
    MapFile file(9, 9);
    file.groups["Units"] = {file.unitAt("R01", "cpu1", 4, 4), file.unitAt("R01", "player1", 5, 4),
                            file.unitAt("R01", "cpu1", 1, 1)};
    for (const auto& [c, r] : Offsets{{0, 1}, {2, 1}, {2, 0}, {1, 0}, {1, 2}, {2, 2}})
        file.groups["Units"].push_back(file.unitAt("R01", "player1", c, r));
    file.set("Obstacles", 3, 4, MapFile::RIVER); // 3 points for a foot unit: out of its 2
    file.set("Terrain", 4, 3, MapFile::FOREST);  // 2 points: the forest, but nothing beyond
    load(file);
    const auto range = testsupport::offsetsOf(level->getMovementRange(unitAt(4, 4)));
    EXPECT_THAT(range, ::testing::Not(::testing::Contains(std::pair(4, 4))));
    EXPECT_THAT(range, ::testing::Not(::testing::Contains(std::pair(5, 4)))); // held by an enemy
    EXPECT_THAT(range, ::testing::Not(::testing::Contains(std::pair(3, 4))));
    EXPECT_THAT(range, ::testing::Contains(std::pair(4, 3)));
    EXPECT_THAT(range, ::testing::Contains(std::pair(4, 6)));
    EXPECT_EQ(std::set(range.begin(), range.end()).size(), range.size());
    // Every neighbour held by an enemy: nowhere to go.
    EXPECT_TRUE(level->getMovementRange(unitAt(1, 1)).empty());

    auto* start = unitAt(4, 4).get_positionNode();
    auto* end = level->get_map()->centers[4 * 9 + 7];
    const auto path = level->getPath(start, end, unitAt(4, 4).get_movementHeuristic());
    ASSERT_TRUE(path);
    EXPECT_EQ(path->front(), start);
    EXPECT_EQ(path->back(), end);
    EXPECT_EQ(level->getPath(start, start, unitAt(4, 4).get_movementHeuristic()), std::nullopt);
    EXPECT_EQ(level->getRange(start, 0, unitAt(4, 4).get_attackRangeHeuristic()),
              (LevelMap::Cells{start, start}));
}

TEST_F(BattleMapQueries, TheMapIsShownAndRedrawnFromItsTilesAndTracesItsCounts) {
    MapFile file(9, 9);
    file.set("Deploy", 2, 2, MapFile::province(1));
    load(file);
    ASSERT_EQ(level->numChildren(), 1);
    EXPECT_EQ(level->getChildAt(0), level->get_map()->get_tiledMap());
    EXPECT_EQ(level->getCenterForXY(84, 30), level->get_map()->centers[0]);
    level->get_map()->get_tiledMap()->redraw();
    level->get_map()->changeDeployZoneVisibility("P1");
    level->renderMap();
    EXPECT_EQ(level->get_map()->get_tiledMap()->lastRedrawnCells(), 1);

    platform::TraceCapture traces;
    level->debugStats();
    EXPECT_EQ(traces.lines(), (std::vector<std::string>{
                                  "centers: 81", "edges: " + std::to_string(level->get_map()->edges.size()),
                                  "corners: " + std::to_string(level->get_map()->corners.size())}));
}

TEST_F(BattleMapQueries, AMapThatCannotBeUsedIsNotShown) {
    MapFile file(9, 9);
    file.properties.clear();
    level = std::make_shared<LevelMap>();
    platform::TraceCapture traces;
    EXPECT_FALSE(level->init(layer, folder.write(file), "cpu1"));
    EXPECT_EQ(level->get_loadError(), "ERROR: objectives not found in tiled map!");
    EXPECT_EQ(level->numChildren(), 0);
}
