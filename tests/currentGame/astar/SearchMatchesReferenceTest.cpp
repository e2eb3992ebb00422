/*
 * Runs the plain reference search and AStar from the same state on seeded random maps, and demands
 * equal results and equal g, f and parent on every cell. For each search the cell values are
 * saved, the reference runs, its values are kept, the grid is put back and AStar runs. Values are
 * not cleared between the searches on one map, so later ones start on what earlier ones left.
 * Counters from the reference show that the maps reach the hard cases. All choices come from one
 * random stream, so adding or moving a draw changes everything after it.
 */
#include "currentGame/astar/AStar.h"
#include "currentGame/astar/AirMovementHeuristic.h"
#include "currentGame/astar/AttackRangeHeuristic.h"
#include "currentGame/astar/FootMovementHeuristic.h"
#include "currentGame/astar/NavalMovementHeuristic.h"
#include "currentGame/astar/TankMovementHeuristic.h"

#include "../support/HexGridFixture.h"
#include "ReferenceSearch.h"
#include "platform/RandomSource.h"
#include "platform/Trace.h"

#include <gtest/gtest.h>

using namespace currentGame::astar;
using testsupport::HexGrid;

namespace {

// Compared exactly, without tolerance, so both searches must add costs and estimates in the same
// way. The parent is compared by address and has meaning only within one grid.
struct CellValues {
    double g, f;
    graph::Center* parent;
    bool operator==(const CellValues&) const = default;
};

std::vector<CellValues> valuesOf(HexGrid& grid) {
    std::vector<CellValues> out;
    for (auto& c : grid.cells())
        out.push_back({c.g, c.f, c.parent});
    return out;
}

// Relies on cells() keeping the order and number it had when valuesOf read it.
void restore(HexGrid& grid, const std::vector<CellValues>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        auto& c = grid.cells()[i];
        c.g = values[i].g;
        c.f = values[i].f;
        c.parent = values[i].parent;
    }
}

// Terrain letters weighted towards cheap ground, so that ties and detours are common.
char randomTerrain(platform::RandomSource& random) {
    // Each letter is equally likely, so repetition is the weight: grassland has 5 of 17 places,
    // the sea 1.
    static const std::string letters = "GGGGGDBFFHTTSMWL.";
    return letters[static_cast<std::size_t>(random.nextInt(static_cast<int>(letters.size())))];
}

// Roads and highways cost less than a step of the estimate, so on road-rich maps cells are closed
// before their cheapest route is found.
char randomObstacle(platform::RandomSource& random, int percent) {
    static const std::string letters = "rrrhhhvb";
    // The second draw is made only when the first one grants an obstacle. Its bound of 8 must
    // match the number of letters.
    return random.nextInt(100) < percent ? letters[static_cast<std::size_t>(random.nextInt(8))] : '.';
}

std::unique_ptr<BaseHeuristic> randomHeuristic(platform::RandomSource& random, const HexGrid::Unit* unit) {
    switch (random.nextInt(6)) {
    case 0:
        return std::make_unique<FootMovementHeuristic>(unit);
    case 1:
        return std::make_unique<TankMovementHeuristic>(unit);
    case 2:
        return std::make_unique<AirMovementHeuristic>(unit);
    case 3:
        return std::make_unique<NavalMovementHeuristic>(unit);
    case 4:
        return std::make_unique<AttackRangeHeuristic>(unit);
    // The plain base heuristic costs 0 for each step, so a range has no limit by cost and the
    // order depends on the estimate alone.
    default:
        return std::make_unique<BaseHeuristic>(unit);
    }
}

// Corners that loaded maps do not have but the search must still get right: a cell linked to
// itself or twice to the same neighbour, cells that are not walkable, occupants whose owner no
// faction knows.
struct Corners {
    // Off gives maps as they are loaded; on adds changed links, unwalkable cells and the unknown
    // owner.
    bool odd = false;
};

// How often the reference met the cases that decide the results beyond the plain order.
struct Met {
    // The first three are copied from the reference after the last map, while searches is counted
    // as the loop runs.
    int openLowered = 0, closedUpdated = 0, tiesTaken = 0, searches = 0;
};

Met compareOnRandomMaps(unsigned seed, int maps, Corners corners) {
    platform::SeededRandom random(seed);
    // Includes the awkward sizes: 0 admits no cell that costs anything, 0.5 is one highway step,
    // 100001 is exactly a tank's river, and 1e9 exceeds even the 1e8 of LIMBO.
    const double budgets[] = {0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 6, 10, 100001, 1e9};
    // One reference serves all maps, so its counters add up over the whole run.
    testsupport::ReferenceSearch reference;
    platform::TraceCapture traces; // the owner no faction knows is traced
    Met met;
    for (int map = 0; map < maps; ++map) {
        const int width = 2 + random.nextInt(15), height = 1 + random.nextInt(15);
        HexGrid grid(width, height);
        // Maps alternate between few and many obstacles. At 70 percent, with six of eight letters
        // a road or highway, about half of the cells are cheaper than an estimated step.
        const int obstaclePercent = map % 2 == 0 ? 20 : 70;
        // The obstacles copy the terrain while its rows are still empty, which gives both the
        // right number of rows to append to.
        std::vector<std::string> terrain(static_cast<std::size_t>(height)), obstacles(terrain);
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c) {
                terrain[static_cast<std::size_t>(r)] += randomTerrain(random);
                obstacles[static_cast<std::size_t>(r)] += randomObstacle(random, obstaclePercent);
            }
        grid.paintTerrain(terrain);
        grid.paintObstacles(obstacles);
        auto cellAt = [&](int i) -> graph::Center& { return grid.cells()[static_cast<std::size_t>(i)]; };
        if (corners.odd)
            for (int i = random.nextInt(width * height / 4 + 1); i > 0; --i) {
                auto& cell = cellAt(random.nextInt(width * height));
                switch (random.nextInt(3)) {
                case 0: // linked to itself, somewhere in its list
                    // The + 1 allows a place after the last neighbour too. The position matters
                    // because neighbours are met in list order.
                    cell.neighbors.insert(cell.neighbors.begin() +
                                              random.nextInt(static_cast<int>(cell.neighbors.size()) + 1),
                                          &cell);
                    break;
                case 1: // a neighbour listed twice
                    // An empty list has no neighbour to repeat and no valid index to draw.
                    if (!cell.neighbors.empty())
                        cell.neighbors.push_back(cell.neighbors[static_cast<std::size_t>(
                            random.nextInt(static_cast<int>(cell.neighbors.size())))]);
                    break;
                default:
                    (random.nextInt(2) ? cell.water : cell.ocean) = true;
                }
            }
        grid.addMember("a1", "A");
        grid.addMember("a2", "A");
        grid.addMember("b1", "B");
        // "x1" is never added as a member, and the smaller ownerCount keeps it out of the ordinary
        // maps.
        const char* owners[] = {"a1", "a2", "b1", "x1"};
        const int ownerCount = corners.odd ? 4 : 3;
        for (int u = random.nextInt(width * height / 3 + 1); u > 0; --u) {
            const int c = random.nextInt(width), r = random.nextInt(height);
            // A cell holds one unit, so a draw that hits an occupied cell places nothing and takes
            // no owner from the stream.
            if (!grid.at(c, r).content) grid.place(c, r, owners[random.nextInt(ownerCount)]);
        }

        for (int s = 0; s < 8; ++s, ++met.searches) {
            // May be a cell that is not walkable: a path from it is refused, while a range still
            // expands from it.
            auto* start = &cellAt(random.nextInt(width * height));
            // A unit on the start is used three times in four; otherwise the heuristic has no unit
            // and occupants add no cost.
            const HexGrid::Unit* unit = start->content && random.nextInt(4) > 0 ? start->content : nullptr;
            const auto heuristic = randomHeuristic(random, unit);
            const auto before = valuesOf(grid);
            const std::string label = "map " + std::to_string(map) + " search " + std::to_string(s);
            if (random.nextInt(2) == 0) {
                const double budget = budgets[random.nextInt(std::size(budgets))];
                const auto expected = reference.findRange(start, budget, *heuristic);
                const auto expectedValues = valuesOf(grid);
                // The reference has written to the cells, and both searches compare new f values
                // with those already there, so AStar must begin from the same ones.
                restore(grid, before);
                AStar search;
                EXPECT_EQ(search.findRange(start, budget, *heuristic), expected) << label;
                EXPECT_TRUE(search.completed);
                EXPECT_EQ(valuesOf(grid), expectedValues) << label;
            } else {
                auto* destination = &cellAt(random.nextInt(width * height));
                const auto expected = reference.findPath(start, destination, *heuristic);
                const auto expectedValues = valuesOf(grid);
                restore(grid, before);
                AStar search;
                // Also compares the case without a path, where both must return an empty optional.
                EXPECT_EQ(search.findPath(start, destination, *heuristic), expected) << label;
                // Taken from the reference and not expected to be true, because a path search may
                // find no way.
                EXPECT_EQ(search.completed, reference.completed) << label;
                EXPECT_EQ(valuesOf(grid), expectedValues) << label;
            }
            // Stops at the first difference, as later searches would start from values already in
            // doubt. The three copied counters are still 0 then, so the callers' checks on them
            // fail as well.
            if (::testing::Test::HasFailure()) return met;
        }
    }
    met.openLowered = reference.openLowered;
    met.closedUpdated = reference.closedUpdated;
    met.tiesTaken = reference.tiesTaken;
    return met;
}

} // namespace

TEST(SearchMatchesReference, OnSeededRandomMaps) {
    // 300 maps with 8 searches each give the 2400 checked below.
    const Met met = compareOnRandomMaps(20240613, 300, {});
    // The maps met the cases where the order of the plain search decides the result.
    EXPECT_GT(met.openLowered, 100);
    // A closed cell reached at a lower f takes the new g, f and parent but is not opened again, so
    // cells already reached through it keep their old values. AStar must reproduce this, even
    // where the route is then not the cheapest.
    EXPECT_GT(met.closedUpdated, 100);
    // Among equal f the cell that was opened first goes first, so each tie tests that AStar keeps
    // this order.
    EXPECT_GT(met.tiesTaken, 1000);
    EXPECT_EQ(met.searches, 2400);
}

TEST(SearchMatchesReference, WithSelfLinksTwiceListedLinksUnwalkableCellsAndStrangers) {
    // Half as many maps: 150 * 8 = 1200 searches.
    const Met met = compareOnRandomMaps(7031, 150, {.odd = true});
    EXPECT_GT(met.openLowered, 50);
    EXPECT_EQ(met.searches, 1200);
}
