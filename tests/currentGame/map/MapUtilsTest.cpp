#include "currentGame/map/MapUtils.h"

#include "../support/HexGridFixture.h"

#include <gtest/gtest.h>

using currentGame::map::CubicCoordinate;
using currentGame::map::HexaCoordinate;
using currentGame::map::MapUtils;

namespace {

using testsupport::Offsets;
using testsupport::offsetsOf;

Offsets offsetsOf(const std::array<CubicCoordinate, 2>& coords) {
    Offsets out;
    for (const auto& c : coords) {
        const auto h = HexaCoordinate::fromCubic(c);
        out.push_back({h.column(), h.row()});
    }
    return out;
}

} // namespace

TEST(MapUtils, FlankGeometryAroundAnAdjacentTarget) {
    testsupport::HexGrid grid(8, 8);
    struct Case {
        std::pair<int, int> attacker, target;
        Offsets clockwise;
        std::pair<int, int> opposite;
        Offsets adjacent, farAdjacent;
    };
    const Case cases[] = {
        // even row, attacker to the west
        {{2, 2},
         {3, 2},
         {{2, 2}, {2, 1}, {3, 1}, {4, 2}, {3, 3}, {2, 3}},
         {4, 2},
         {{2, 3}, {2, 1}},
         {{3, 1}, {3, 3}}},
        // odd row, attacker to the north-east
        {{3, 2},
         {2, 3},
         {{3, 2}, {3, 3}, {3, 4}, {2, 4}, {1, 3}, {2, 2}},
         {2, 4},
         {{2, 2}, {3, 3}},
         {{3, 4}, {1, 3}}},
        // target on the left border: three cells, the side links lie two steps away
        {{1, 2}, {0, 2}, {{1, 2}, {0, 3}, {0, 1}}, {-1, 2}, {{0, 1}, {0, 3}}, {{-1, 3}, {-1, 1}}},
        // target on the right border, odd row
        {{6, 3}, {7, 3}, {{6, 3}, {7, 2}, {7, 4}}, {8, 3}, {{7, 4}, {7, 2}}, {{8, 2}, {8, 4}}},
    };
    for (const auto& c : cases) {
        auto& a = grid.place(c.attacker.first, c.attacker.second, "p1");
        auto& t = grid.place(c.target.first, c.target.second, "p2");
        const auto label = std::to_string(c.target.first) + "," + std::to_string(c.target.second);
        EXPECT_EQ(offsetsOf(MapUtils::orderNeighboursCW(a, t)), c.clockwise) << label;
        const auto opposite = HexaCoordinate::fromCubic(MapUtils::getOppositeCoord(a, t));
        EXPECT_EQ(std::pair(opposite.column(), opposite.row()), c.opposite) << label;
        EXPECT_EQ(offsetsOf(MapUtils::getAdjacentCoords(a, t)), c.adjacent) << label;
        EXPECT_EQ(offsetsOf(MapUtils::getFarAdjacentCoords(a, t)), c.farAdjacent) << label;
        a.set_positionNode(nullptr);
        t.set_positionNode(nullptr);
    }
}

TEST(MapUtils, NonAdjacentAttackerFindsOnlySideLinks) {
    testsupport::HexGrid grid(8, 8);
    EXPECT_TRUE(MapUtils::orderNeighboursCW(grid.at(1, 1), grid.at(3, 3)).empty());
    // Two rows up the left side the attacker's cell is linked to the target along the side.
    EXPECT_EQ(offsetsOf(MapUtils::orderNeighboursCW(grid.at(0, 0), grid.at(0, 2))),
              (Offsets{{0, 0}, {0, 4}}));
}
