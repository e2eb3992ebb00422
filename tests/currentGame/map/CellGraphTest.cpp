// The cell links of a loaded map are the Delaunay links of its cell centres, for every cell size
// the shipped maps use; the edges carry the cells' Voronoi borders and their corners.

#include "currentGame/map/TiledHexagonalMap.h"

#include "../support/MapFileFixture.h"
#include "currentGame/mapElements/MapElementsContainer.h"

#include <boost/polygon/voronoi.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

using currentGame::map::TiledHexagonalMap;
using testsupport::MapFile;

namespace {

using Link = std::pair<int, int>;

// The Delaunay links of the points, by a Voronoi computation (centres lie on half pixels: doubled
// they are exact integers).
std::set<Link> delaunay(const std::vector<graph::Center*>& cells) {
    std::vector<boost::polygon::point_data<int>> sites;
    for (const auto* c : cells)
        sites.emplace_back(static_cast<int>(std::lround(c->point.x * 2)),
                           static_cast<int>(std::lround(c->point.y * 2)));
    boost::polygon::voronoi_diagram<double> diagram;
    boost::polygon::construct_voronoi(sites.begin(), sites.end(), &diagram);
    std::set<Link> out;
    for (const auto& e : diagram.edges()) {
        if (!e.is_primary()) continue;
        const int a = static_cast<int>(e.cell()->source_index()),
                  b = static_cast<int>(e.twin()->cell()->source_index());
        out.insert({std::min(a, b), std::max(a, b)});
    }
    return out;
}

double distance2(const platform::Point& a, const platform::Point& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// True when no cell centre is nearer the point than the given cells' centres, all equally near.
bool nearestAreExactly(const std::vector<graph::Center*>& all, const platform::Point& p,
                       const std::vector<graph::Center*>& cells) {
    const double d = distance2(cells.front()->point, p);
    for (const auto* c : cells)
        if (std::abs(distance2(c->point, p) - d) > 1e-6 * std::max(1.0, d)) return false;
    for (const auto* c : all)
        if (distance2(c->point, p) < d - 1e-6 * std::max(1.0, d)) return false;
    return true;
}

class CellGraph : public ::testing::Test {
protected:
    testsupport::MapFolder folder;
    std::shared_ptr<currentGame::mapElements::MapElementsContainer> layer =
        std::make_shared<currentGame::mapElements::MapElementsContainer>();
};

} // namespace

TEST_F(CellGraph, LinksAreTheDelaunayLinksOfTheCentresForEveryShippedSize) {
    const struct {
        int width, height, tileWidth, tileHeight;
        std::size_t links;
    } sizes[] = {{10, 10, 84, 60, 269},
                 {20, 20, 83, 60, 1139},
                 {20, 15, 83, 60, 844},
                 {20, 20, 83, 59, 1139},
                 {10, 10, 83, 97, 269}};
    for (const auto& s : sizes) {
        const std::string name = std::to_string(s.width) + "x" + std::to_string(s.height) + " of " +
                                 std::to_string(s.tileWidth) + "x" + std::to_string(s.tileHeight);
        TiledHexagonalMap map(folder.write(MapFile(s.width, s.height, s.tileWidth, s.tileHeight)),
                              layer.get(), "");
        ASSERT_TRUE(map.loaded()) << name;
        std::set<Link> links;
        for (const auto* cell : map.centers) {
            std::set<const graph::Center*> seen;
            for (const auto* n : cell->neighbors) {
                EXPECT_NE(n, cell) << name;
                EXPECT_TRUE(seen.insert(n).second) << name << ": a neighbour twice";
                links.insert({std::min(cell->index, n->index), std::max(cell->index, n->index)});
            }
        }
        EXPECT_EQ(links, delaunay(map.centers)) << name;
        EXPECT_EQ(links.size(), s.links) << name;
        EXPECT_EQ(map.edges.size(), s.links) << name;

        auto degree = [&](int column, int row) {
            return map.centers[static_cast<std::size_t>(row * s.width + column)]->neighbors.size();
        };
        const int last = s.width - 1;
        EXPECT_EQ(degree(0, 0), 3u) << name;
        EXPECT_EQ(degree(0, 1), 5u) << name;
        EXPECT_EQ(degree(0, 2), 5u) << name;
        EXPECT_EQ(degree(last, 0), 3u) << name;
        EXPECT_EQ(degree(last, 1), 4u) << name;
        EXPECT_EQ(degree(4, 4), 6u) << name;
    }
}

TEST_F(CellGraph, EdgesCarryTheVoronoiBorderOfTheirTwoCellsClippedToTheMap) {
    TiledHexagonalMap map(folder.write(MapFile(10, 10)), layer.get(), "");
    ASSERT_TRUE(map.loaded());
    const double w = 840, h = 600;
    int outside = 0;
    for (const auto* e : map.edges) {
        // The right side's odd-row centres stand on the rectangle's edge, and the borders of the
        // links between them lie beyond it.
        if (!e->v0) {
            EXPECT_TRUE(!e->v1 && !e->midpoint) << e->index;
            EXPECT_EQ(std::pair(e->d0->point.x, e->d1->point.x), std::pair(w, w)) << e->index;
            ++outside;
            continue;
        }
        ASSERT_TRUE(e->v1 && e->midpoint) << e->index;
        EXPECT_LT(e->d0->index, e->d1->index);
        for (const auto* end : {e->v0, e->v1}) {
            EXPECT_GE(end->point.x, -1e-9);
            EXPECT_LE(end->point.x, w + 1e-9);
            EXPECT_GE(end->point.y, -1e-9);
            EXPECT_LE(end->point.y, h + 1e-9);
        }
        // Every point of a border is nearest to exactly its two cells.
        EXPECT_TRUE(nearestAreExactly(map.centers, *e->midpoint, {e->d0, e->d1})) << e->index;
        EXPECT_NE(std::find(e->d0->borders.begin(), e->d0->borders.end(), e), e->d0->borders.end());
    }
    for (const auto* c : map.corners) {
        EXPECT_GE(c->touches.size(), 2u);
        EXPECT_TRUE(nearestAreExactly(map.centers, c->point, c->touches)) << c->index;
        EXPECT_EQ(c->protrudes.size(), c->adjacent.size()) << c->index;
    }
    EXPECT_EQ(outside, 4);
    // Three cells meet at each corner inside: one per triangle of centres (2 × 9 × 9 between the
    // rows, 8 along the sides) but the four right-side ones, whose centres of circles lie beyond the
    // map; the clipped ends of the borders are the corners of two cells.
    std::size_t inner = 0;
    for (const auto* c : map.corners)
        inner += c->touches.size() == 3;
    EXPECT_EQ(inner, 2u * 9 * 9 + 8 - 4);
    const auto* centre = map.centers[44];
    EXPECT_EQ(centre->corners.size(), 6u);
    EXPECT_EQ(centre->borders.size(), 6u);
}
