/*
 * Asks the heuristics directly, without a search, what entering a cell costs and how far apart two
 * cells are. A table covers terrain and obstacles for foot, tank, air and naval movement, and
 * further tests cover the attack range, the base class and occupied cells. A heuristic built
 * without a unit has no side, so it prices the ground alone; the occupant test sets one beside a
 * heuristic with a unit to show the difference.
 */
#include "currentGame/astar/AirMovementHeuristic.h"
#include "currentGame/astar/AttackRangeHeuristic.h"
#include "currentGame/astar/FootMovementHeuristic.h"
#include "currentGame/astar/NavalMovementHeuristic.h"
#include "currentGame/astar/TankMovementHeuristic.h"

#include "../support/HexGridFixture.h"
#include "platform/Trace.h"

#include <gtest/gtest.h>

using namespace currentGame::astar;
using testsupport::HexGrid;
using ObstacleType = MovementHeuristic::ObstacleType;
using TerrainType = MovementHeuristic::TerrainType;

TEST(MovementCosts, EveryKindOnEveryCell) {
    HexGrid grid(2, 1);
    graph::Center& from = grid.at(0, 0);
    graph::Center& cell = grid.at(1, 0);
    const FootMovementHeuristic foot(nullptr);
    const TankMovementHeuristic tank(nullptr);
    const AirMovementHeuristic air(nullptr);
    const NavalMovementHeuristic naval(nullptr);
    struct Case {
        // Empty means a cell without terrain, which costs 1 for all four kinds.
        std::optional<TerrainType> terrain;
        std::optional<ObstacleType> obstacle;
        double foot, tank, air, naval;
    };
    const auto T = [](TerrainType t) { return std::optional(t); };
    // Ground a kind cannot use has a very high cost instead of a ban: 100000, or 1e8 for LIMBO.
    // Because an obstacle's weight takes the terrain's place, a bridge over LIMBO costs 1.5 on
    // foot and not 1e8. Air movement pays 1 throughout, except for LIMBO without an obstacle.
    const Case cases[] = {
        {T(TerrainType::LIMBO), {}, 1e8, 1e8, 1e8, 1e8},
        {T(TerrainType::SNOW), {}, 2, 2, 1, 100000},
        {T(TerrainType::FOREST), {}, 2, 2, 1, 100000},
        {T(TerrainType::HILL), {}, 2, 2, 1, 100000},
        {T(TerrainType::TUNDRA), {}, 1.5, 1.5, 1, 100000},
        {T(TerrainType::DESERT), {}, 1, 1, 1, 100000},
        {T(TerrainType::GRASSLAND), {}, 1, 1, 1, 100000},
        {T(TerrainType::BEACH), {}, 1, 1, 1, 100000},
        {T(TerrainType::MOUNTAIN), {}, 2, 100000, 1, 100000},
        {T(TerrainType::SEA), {}, 100000, 100000, 1, 1},
        {std::nullopt, {}, 1, 1, 1, 1},
        // an obstacle replaces the terrain's weight, whatever the terrain
        {T(TerrainType::MOUNTAIN), ObstacleType::ROAD, 1 - 0.34, 0.5, 1, 1 - 0.34},
        {T(TerrainType::SEA), ObstacleType::HIGHWAY, 0.5, 0.5, 1, 0.5},
        {T(TerrainType::GRASSLAND), ObstacleType::RIVER, 3, 100001, 1, 100001},
        {T(TerrainType::LIMBO), ObstacleType::BRIDGE, 1.5, 1.5, 1, 1.5},
        {std::nullopt, ObstacleType::ROAD, 1 - 0.34, 0.5, 1, 1 - 0.34},
    };
    for (const auto& c : cases) {
        // Both fields are set for each row, so an obstacle from the row before cannot linger on
        // the shared cell.
        cell.terrainType = c.terrain;
        cell.obstacleType = c.obstacle;
        const std::string label =
            cell.toString() + (c.obstacle ? currentGame::types::enumName(*c.obstacle) : "");
        EXPECT_DOUBLE_EQ(foot.getCost(from, cell), c.foot) << label;
        EXPECT_DOUBLE_EQ(tank.getCost(from, cell), c.tank) << label;
        EXPECT_DOUBLE_EQ(air.getCost(from, cell), c.air) << label;
        EXPECT_DOUBLE_EQ(naval.getCost(from, cell), c.naval) << label;
    }
}

TEST(MovementCosts, AttackRangeAndDistance) {
    HexGrid grid(6, 6);
    const AttackRangeHeuristic attack(nullptr);
    const BaseHeuristic base;
    for (auto terrain : currentGame::types::enumValues<TerrainType>()) {
        grid.at(1, 0).terrainType = terrain;
        // Terrain does not matter to an attack range apart from LIMBO, whose 10000 lies beyond the
        // ranges in use.
        EXPECT_EQ(attack.getCost(grid.at(0, 0), grid.at(1, 0)), terrain == TerrainType::LIMBO ? 10000 : 1);
        EXPECT_EQ(base.getCost(grid.at(0, 0), grid.at(1, 0)), 0);
    }
    // The estimate counts hex steps and ignores links, so here it exceeds the cost of 1 for taking
    // the side link.
    EXPECT_EQ(attack.getDistanceCost(grid.at(0, 0), grid.at(0, 2)),
              2); // linked along the side, yet two steps
    // Five rows up move 2.5 columns sideways, and odd rows sit half a column to the right, so from
    // 5.5 three more steps remain: 5 + 3 = 8.
    EXPECT_EQ(base.getDistanceCost(grid.at(5, 5), grid.at(0, 0)), 8);
}

TEST(MovementCosts, OccupantsByTheirOwnersSide) {
    HexGrid grid(3, 1);
    grid.addMember("blue1", "blue");
    grid.addMember("blue2", "blue");
    grid.addMember("red1", "red");
    auto& mover = grid.place(0, 0, "blue1");
    const FootMovementHeuristic withUnit(&mover);
    const FootMovementHeuristic withoutUnit(nullptr);
    graph::Center& cell = grid.at(1, 0);
    struct Case {
        const char* occupantOwner;
        double cost;
    };
    platform::TraceCapture traces; // the owner that names no member is traced
    // An enemy adds 1e7 to the ground's 1, and an owner that names no member is priced as an
    // enemy. A unit of the mover's own member adds nothing.
    for (const auto& c :
         {Case{"blue1", 1}, Case{"blue2", 1}, Case{"red1", 1 + 1e7}, Case{"nobody", 1 + 1e7}}) {
        auto& occupant = grid.place(1, 0, c.occupantOwner);
        EXPECT_DOUBLE_EQ(withUnit.getCost(grid.at(0, 0), cell), c.cost) << c.occupantOwner;
        // Without a unit there is no side to compare, so even the enemy's cell costs 1.
        EXPECT_DOUBLE_EQ(withoutUnit.getCost(grid.at(0, 0), cell), 1) << c.occupantOwner;
        // Clears the cell, so the next pass prices one occupant only and the check after the loop
        // finds it empty.
        occupant.set_positionNode(nullptr);
    }
    // An enemy next to the entered cell adds nothing.
    grid.place(2, 0, "red1");
    EXPECT_DOUBLE_EQ(withUnit.getCost(grid.at(0, 0), cell), 1);
}
