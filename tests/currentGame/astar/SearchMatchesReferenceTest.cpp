#include "currentGame/astar/AStar.h"
#include "currentGame/astar/AirMovementHeuristic.h"
#include "currentGame/astar/AttackRangeHeuristic.h"
#include "currentGame/astar/FootMovementHeuristic.h"
#include "currentGame/astar/NavalMovementHeuristic.h"
#include "currentGame/astar/TankMovementHeuristic.h"

#include "../support/HexGridFixture.h"
#include "ReferenceSearch.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

using namespace currentGame::astar;
using testsupport::HexGrid;

namespace {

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
    static const std::string letters = "GGGGGDBFFHTTSMWL.";
    return letters[static_cast<std::size_t>(random.nextInt(static_cast<int>(letters.size())))];
}

// Roads and highways cost less than a step of the estimate, so on road-rich maps cells are closed
// before their cheapest route is found.
char randomObstacle(platform::RandomSource& random, int percent) {
    static const std::string letters = "rrrhhhvb";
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
    default:
        return std::make_unique<BaseHeuristic>(unit);
    }
}

} // namespace

TEST(SearchMatchesReference, OnSeededRandomMaps) {
    platform::SeededRandom random(20240613);
    const double budgets[] = {0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 6, 10, 100001, 1e9};
    testsupport::ReferenceSearch reference;
    int searches = 0;
    for (int map = 0; map < 300; ++map) {
        const int width = 2 + random.nextInt(15), height = 1 + random.nextInt(15);
        HexGrid grid(width, height);
        const int obstaclePercent = map % 2 == 0 ? 20 : 70;
        std::vector<std::string> terrain(static_cast<std::size_t>(height)), obstacles(terrain);
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c) {
                terrain[static_cast<std::size_t>(r)] += randomTerrain(random);
                obstacles[static_cast<std::size_t>(r)] += randomObstacle(random, obstaclePercent);
            }
        grid.paintTerrain(terrain);
        grid.paintObstacles(obstacles);
        grid.addMember("a1", "A");
        grid.addMember("a2", "A");
        grid.addMember("b1", "B");
        const char* owners[] = {"a1", "a2", "b1"};
        std::vector<HexGrid::Unit*> units;
        for (int u = random.nextInt(width * height / 3 + 1); u > 0; --u) {
            const int c = random.nextInt(width), r = random.nextInt(height);
            if (!grid.at(c, r).content) units.push_back(&grid.place(c, r, owners[random.nextInt(3)]));
        }

        for (int s = 0; s < 8; ++s, ++searches) {
            auto* start = &grid.cells()[static_cast<std::size_t>(random.nextInt(width * height))];
            const HexGrid::Unit* unit = start->content && random.nextInt(4) > 0 ? start->content : nullptr;
            const auto heuristic = randomHeuristic(random, unit);
            const auto before = valuesOf(grid);
            const std::string label = "map " + std::to_string(map) + " search " + std::to_string(s);
            if (random.nextInt(2) == 0) {
                const double budget = budgets[random.nextInt(std::size(budgets))];
                const auto expected = reference.findRange(start, budget, *heuristic);
                const auto expectedValues = valuesOf(grid);
                restore(grid, before);
                AStar search;
                ASSERT_EQ(search.findRange(start, budget, *heuristic), expected) << label;
                ASSERT_TRUE(search.completed);
                ASSERT_EQ(valuesOf(grid), expectedValues) << label;
            } else {
                auto* destination = &grid.cells()[static_cast<std::size_t>(random.nextInt(width * height))];
                const auto expected = reference.findPath(start, destination, *heuristic);
                const auto expectedValues = valuesOf(grid);
                restore(grid, before);
                AStar search;
                ASSERT_EQ(search.findPath(start, destination, *heuristic), expected) << label;
                ASSERT_EQ(search.completed, reference.completed) << label;
                ASSERT_EQ(valuesOf(grid), expectedValues) << label;
            }
        }
    }
    // The maps met the cases where the order of the plain search decides the result.
    EXPECT_GT(reference.openLowered, 100);
    EXPECT_GT(reference.closedUpdated, 100);
    EXPECT_GT(reference.tiesTaken, 1000);
    EXPECT_EQ(searches, 2400);
}
