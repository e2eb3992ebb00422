/*
 * Runs the range and path searches on small hex grids and compares them with results worked out by
 * hand. Cells are mostly compared as column and row pairs in the order returned, so the order of
 * expansion is part of what is expected. Attack rings are made by taking a smaller range away from
 * a larger one. A search leaves its g and f on the cells of the grid, and some tests read them
 * afterwards, so such checks must come before another search on the same grid.
 */
#include "currentGame/astar/AStar.h"
#include "currentGame/astar/AttackRangeHeuristic.h"
#include "currentGame/astar/FootMovementHeuristic.h"
#include "currentGame/astar/NavalMovementHeuristic.h"
#include "currentGame/astar/TankMovementHeuristic.h"

#include "../support/HexGridFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace currentGame::astar;
using testsupport::HexGrid;

namespace {

using testsupport::Offsets;
using testsupport::offsetsOf;

// Uses a new AStar for each call and expects the search to run to its end. The result keeps the
// start twice, as the search returns it.
std::vector<graph::Center*> range(HexGrid& grid, std::pair<int, int> start, double budget,
                                  const BaseHeuristic& h) {
    AStar search;
    auto result = search.findRange(&grid.at(start.first, start.second), budget, h);
    EXPECT_TRUE(search.completed);
    return result;
}

// The cells within the outer budget and not within the inner one, as an attack range is built.
Offsets ring(HexGrid& grid, std::pair<int, int> start, int inner, int outer) {
    // Each step costs 1, except into LIMBO, so whole budgets count steps.
    const AttackRangeHeuristic steps(nullptr);
    // Holds the start even for a budget of 0, which is why no ring contains its own centre. These
    // are pointers to cells, so the second search may overwrite g and f without harm.
    const auto near = range(grid, start, inner, steps);
    Offsets out;
    for (auto* c : range(grid, start, outer, steps))
        if (std::find(near.begin(), near.end(), c) == near.end())
            out.push_back({c->coordinate.column(), c->coordinate.row()});
    return out;
}

} // namespace

TEST(RangeSearch, StartTwiceThenCellsInExpansionOrder) {
    HexGrid grid(5, 5);
    auto& unit = grid.place(1, 1, "p1");
    const FootMovementHeuristic foot(&unit);
    // The start is expanded at once and also waits in the open list, so it is closed a second time
    // when taken out. This happens even when the budget of 0 admits no neighbour.
    EXPECT_EQ(offsetsOf(range(grid, {1, 1}, 0, foot)), (Offsets{{1, 1}, {1, 1}}));
    // Equal f: taken out in the order they were met, the neighbour order east then clockwise.
    EXPECT_EQ(offsetsOf(range(grid, {1, 1}, 1, foot)),
              (Offsets{{1, 1}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {0, 1}, {1, 0}, {2, 0}}));
    // Lower f first: the five plain neighbours (f 2), the forest to the east (g 2 + 1 step), then
    // the second ring (g 2 + 2 steps).
    grid.at(2, 1).terrainType = HexGrid::TerrainType::FOREST;
    // Expected layout: the start at 0 and 1, the five plain neighbours at 2 to 6, the forest at 7
    // and the second ring from 8. The cell straight behind the forest would cost 2 + 1 = 3 and
    // stays out of a budget of 2.
    const auto cells = range(grid, {1, 1}, 2, foot);
    // Must stop the test when it fails, because the checks below index up to cell 7 and beyond.
    ASSERT_GT(cells.size(), 8u);
    EXPECT_EQ(offsetsOf({cells.begin(), cells.begin() + 3}), (Offsets{{1, 1}, {1, 1}, {2, 2}}));
    EXPECT_EQ(cells[7], &grid.at(2, 1));
    for (std::size_t i = 8; i < cells.size(); ++i)
        EXPECT_EQ(std::pair(cells[i]->g, cells[i]->f), std::pair(2.0, 4.0)) << cells[i]->toString();
}

// Each grid is a single row, so nothing can go round the cell at (1, 0) and its cost alone decides
// what lies within reach.
TEST(RangeSearch, TerrainObstaclesAndOccupants) {
    struct Case {
        const char* name;
        std::string terrain, obstacles;
        std::string movement;
        const char* friendOrFoe; // owner of a unit on (1, 0), or none
        double budget;
        // In expansion order, with the start listed twice.
        Offsets reached;
    };
    // Budgets sit at or close to the cost that matters, and a cost equal to the budget is still
    // within it. A river costs 3 on foot; two road cells cost a tank 0.5 + 0.5 = 1; a mountain
    // costs a tank 100000, one more than 99999. The ship pays 1 + 0.66 + 1 = 2.66 up to (3, 0),
    // and the grassland after it is far beyond 3.
    const Case cases[] = {
        {"river at budget 2", "GGGG", ".v..", "FOOT", nullptr, 2, {{0, 0}, {0, 0}}},
        {"river at budget 3", "GGGG", ".v..", "FOOT", nullptr, 3, {{0, 0}, {0, 0}, {1, 0}}},
        {"friendly unit passed", "GGGG", "....", "FOOT", "ally", 3, {{0, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"enemy cell never entered", "GGGG", "....", "FOOT", "enemy", 1e6, {{0, 0}, {0, 0}}},
        {"tank on two road cells", "GGGG", ".rr.", "TANK", nullptr, 1, {{0, 0}, {0, 0}, {1, 0}, {2, 0}}},
        {"mountain holds a tank", "GMGG", "....", "TANK", nullptr, 99999, {{0, 0}, {0, 0}}},
        {"ship leaves the sea by road and bare cells",
         "WWG.G",
         "..r..",
         "NAVAL",
         nullptr,
         3,
         {{0, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}}},
    };
    for (const auto& c : cases) {
        HexGrid grid(static_cast<int>(c.terrain.size()), 1);
        grid.paintTerrain({c.terrain});
        grid.paintObstacles({c.obstacles});
        // The faction decides the side: "ally" shares blue with the mover, "enemy" does not.
        grid.addMember("me", "blue");
        grid.addMember("ally", "blue");
        grid.addMember("enemy", "red");
        auto& mover = grid.place(0, 0, "me", c.movement);
        if (c.friendOrFoe) grid.place(1, 0, c.friendOrFoe);
        // A row's movement must be one of the three names below, as h is dereferenced afterwards.
        std::unique_ptr<BaseHeuristic> h;
        if (c.movement == "FOOT") h = std::make_unique<FootMovementHeuristic>(&mover);
        if (c.movement == "TANK") h = std::make_unique<TankMovementHeuristic>(&mover);
        if (c.movement == "NAVAL") h = std::make_unique<NavalMovementHeuristic>(&mover);
        EXPECT_EQ(offsetsOf(range(grid, {0, 0}, c.budget, *h)), c.reached) << c.name;
    }
}

TEST(RangeSearch, AttackRings) {
    HexGrid grid(7, 7);
    const Offsets firstRing = ring(grid, {3, 3}, 0, 1);
    EXPECT_EQ(firstRing, (Offsets{{4, 3}, {4, 4}, {3, 4}, {2, 3}, {3, 2}, {4, 2}}));
    const Offsets secondRing = ring(grid, {3, 3}, 1, 2);
    // A full ring at distance 2 has 6 * 2 cells; the loop then proves that each is exactly two
    // steps away.
    EXPECT_EQ(secondRing.size(), 12u);
    for (auto [c, r] : secondRing)
        EXPECT_EQ(currentGame::map::CubicCoordinate::distanceTo(grid.at(3, 3).coordinate.cubic,
                                                                grid.at(c, r).coordinate.cubic),
                  2)
            << c << "," << r;

    // No range crosses LIMBO; along the left side the cell two rows away counts as one step.
    grid.at(4, 3).terrainType = HexGrid::TerrainType::LIMBO;
    EXPECT_EQ(ring(grid, {3, 3}, 0, 1).size(), 5u);
    // The two cells linked along the side come last: they cost 1 like the others, but their
    // estimate is 2, giving f 3 against 2.
    EXPECT_EQ(ring(grid, {0, 2}, 0, 1), (Offsets{{1, 2}, {0, 3}, {0, 1}, {0, 0}, {0, 4}}));
}

TEST(PathSearch, Paths) {
    HexGrid grid(5, 3);
    grid.addMember("me", "blue");
    grid.addMember("ally", "blue");
    grid.addMember("enemy", "red");
    auto& mover = grid.place(0, 1, "me");
    const FootMovementHeuristic foot(&mover);

    AStar own;
    // A path from a cell to itself is refused and not returned as a path of one cell, and the
    // search does not count as completed.
    EXPECT_FALSE(own.findPath(&grid.at(0, 1), &grid.at(0, 1), foot));
    EXPECT_FALSE(own.completed);

    AStar straight;
    auto path = straight.findPath(&grid.at(0, 1), &grid.at(4, 1), foot);
    ASSERT_TRUE(path);
    EXPECT_TRUE(straight.completed);
    EXPECT_EQ(offsetsOf(*path), (Offsets{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}));

    auto& friendly = grid.place(2, 1, "ally");
    path = AStar().findPath(&grid.at(0, 1), &grid.at(4, 1), foot);
    // A friendly occupant adds no cost, so the straight path through its cell stays the cheapest.
    EXPECT_EQ(offsetsOf(*path), (Offsets{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    // Frees the cell before the enemy is placed on it.
    friendly.set_positionNode(nullptr);

    grid.place(2, 1, "enemy");
    path = AStar().findPath(&grid.at(0, 1), &grid.at(4, 1), foot);
    ASSERT_TRUE(path);
    // Six cells are five steps, one more than the straight way. More than one detour has this
    // length, so the loop checks that the path is linked and avoids the enemy, not which cells it
    // takes.
    EXPECT_EQ(path->size(), 6u);
    EXPECT_EQ(grid.at(4, 1).g, 5);
    for (std::size_t i = 0; i + 1 < path->size(); ++i) {
        EXPECT_NE((*path)[i], &grid.at(2, 1));
        const auto& links = (*path)[i]->neighbors;
        EXPECT_NE(std::find(links.begin(), links.end(), (*path)[i + 1]), links.end());
    }

    // Two cells at the same point are the same place.
    grid.at(4, 2).point = grid.at(0, 1).point;
    EXPECT_FALSE(AStar().findPath(&grid.at(0, 1), &grid.at(4, 2), foot));
}

TEST(PathSearch, TankRoadAndRiverCosts) {
    HexGrid grid(4, 1);
    grid.paintObstacles({".rrv"});
    const TankMovementHeuristic tank(nullptr);
    auto path = AStar().findPath(&grid.at(0, 0), &grid.at(2, 0), tank);
    ASSERT_TRUE(path);
    // Two road cells at 0.5 each.
    EXPECT_EQ(grid.at(2, 0).g, 1);
    // Nothing is impassable: the river only costs more than any budget.
    path = AStar().findPath(&grid.at(0, 0), &grid.at(3, 0), tank);
    ASSERT_TRUE(path);
    EXPECT_DOUBLE_EQ(grid.at(3, 0).g, 1 + 100001);
}
