/*
 * Checks the coordinates of a hexagonal grid whose odd rows are shifted half a cell to the right.
 * A HexaCoordinate is built from column and row and offers offset, axial and cubic forms.
 * Neighbours, distances and rotations are worked out on the cubic form, and fromCubic leads back
 * to a cell.
 */
#include "currentGame/map/CubicCoordinate.h"
#include "currentGame/map/HexaCoordinate.h"

#include <gtest/gtest.h>

#include <unordered_set>

using currentGame::map::CubicCoordinate;
using currentGame::map::HexaCoordinate;

TEST(HexaCoordinate, OffsetAxialAndCubeForms) {
    struct Case {
        int column, row;
        double q;
        CubicCoordinate cubic;
    };
    // The values follow q = column - floor(row / 2), z = row and y = -q - z. For (3, 3) that is q
    // = 3 - 1 = 2 and y = -2 - 3 = -5, so the cube is (2, -5, 3).
    for (const auto& c : {Case{0, 0, 0, {0, 0, 0}}, Case{0, 1, 0, {0, -1, 1}}, Case{0, 2, -1, {-1, -1, 2}},
                          Case{3, 3, 2, {2, -5, 3}}, Case{7, 4, 5, {5, -9, 4}}}) {
        const HexaCoordinate h(c.column, c.row);
        EXPECT_EQ(h.offset, (platform::Point{double(c.column), double(c.row)})) << c.column << "," << c.row;
        EXPECT_EQ(h.axial, (platform::Point{c.q, double(c.row)})) << c.column << "," << c.row;
        EXPECT_EQ(h.cubic, c.cubic) << c.column << "," << c.row;
        EXPECT_EQ(h.cubic.x + h.cubic.y + h.cubic.z, 0);
        EXPECT_EQ(HexaCoordinate::fromCubic(h.cubic), h);
    }
}

TEST(HexaCoordinate, DirectionsGiveTheOffsetNeighbours) {
    // Per direction (clockwise from east): the neighbour of (4, 2), an even row, and of (4, 3), an odd one.
    const std::pair<int, int> even[] = {{5, 2}, {4, 3}, {3, 3}, {3, 2}, {3, 1}, {4, 1}};
    // The shift of odd rows changes the columns of the diagonal neighbours: southeast of (4, 2) is
    // (4, 3), but southeast of (4, 3) is (5, 4).
    const std::pair<int, int> odd[] = {{5, 3}, {5, 4}, {4, 4}, {3, 3}, {4, 2}, {5, 2}};
    for (int i = 0; i < 6; ++i) {
        const auto& d = CubicCoordinate::DIRECTIONS[static_cast<std::size_t>(i)];
        EXPECT_EQ(HexaCoordinate::fromCubic(HexaCoordinate(4, 2).cubic + d),
                  HexaCoordinate(even[i].first, even[i].second))
            << i;
        EXPECT_EQ(HexaCoordinate::fromCubic(HexaCoordinate(4, 3).cubic + d),
                  HexaCoordinate(odd[i].first, odd[i].second))
            << i;
        // The directions are in turning order, so one turn right gives the next entry and the last
        // wraps to the first.
        EXPECT_EQ(d.rotateRight(), CubicCoordinate::DIRECTIONS[static_cast<std::size_t>((i + 1) % 6)]) << i;
        EXPECT_EQ(CubicCoordinate::distanceTo(HexaCoordinate(4, 3).cubic, HexaCoordinate(4, 3).cubic + d), 1);
    }
}

TEST(CubicCoordinate, DistancesAndRotations) {
    struct Case {
        HexaCoordinate a, b;
        double distance;
    };
    // The distance is the largest difference among the three components. (9, 0) is (9, -9, 0) and
    // (0, 9) is (-4, -5, 9); they differ by 13, 4 and 9, so the distance is 13.
    for (const auto& c : {Case{{0, 0}, {0, 2}, 2}, Case{{0, 0}, {0, 1}, 1}, Case{{5, 4}, {5, 4}, 0},
                          Case{{0, 0}, {3, 3}, 5}, Case{{9, 0}, {0, 9}, 13}}) {
        EXPECT_EQ(CubicCoordinate::distanceTo(c.a.cubic, c.b.cubic), c.distance);
        EXPECT_EQ(CubicCoordinate::distanceTo(c.b.cubic, c.a.cubic), c.distance);
    }

    const CubicCoordinate v{2, -5, 3};
    CubicCoordinate turned = v;
    // The check runs before the turn, so it sees v after one to five turns; the sixth must bring
    // it back.
    for (int i = 0; i < 6; ++i) {
        if (i > 0) {
            EXPECT_FALSE(turned.equals(v)) << i;
        }
        turned = turned.rotateRight();
    }
    EXPECT_TRUE(turned.equals(v));
    EXPECT_EQ(v.rotateRight().rotateLeft(), v);
    EXPECT_EQ(v.rotateLeft(), (CubicCoordinate{5, -3, -2}));
    EXPECT_EQ(v.add({1, 1, -2}).subtract({1, 1, -2}), v);
}

TEST(CubicCoordinate, TextAndHashing) {
    // Rotating (0, -1, 1) gives a -0 component, printed and hashed as 0.
    const CubicCoordinate turned = CubicCoordinate{0, -1, 1}.rotateRight();
    EXPECT_EQ(turned.toString(), "Cubic Coordinate: [-1, 0, 1]");
    EXPECT_EQ(CubicCoordinate({0.5, -1.5, 1}).toString(), "Cubic Coordinate: [0.5, -1.5, 1]");
    std::unordered_set<CubicCoordinate> set{CubicCoordinate{-1, 0, 1}};
    // Equality is not enough to find the entry: -0 equals 0, but the set searches by hash, so both
    // must hash alike.
    EXPECT_TRUE(set.count(turned));
}
