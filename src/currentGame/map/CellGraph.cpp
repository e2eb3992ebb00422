/*
 * Links the cells of a hexagonal map and gives each link its geometry. linkCells fills the
 * neighbour lists from the coordinates alone; buildBorders then walks those lists, so it must run
 * second. It looks up each pair's border in a Voronoi diagram, clips it to the map and merges
 * nearly equal ends into shared corners. Cells, edges and corners point at one another with bare
 * pointers into the caller's deques, which have to outlive those links.
 */
#include "currentGame/map/CellGraph.h"

#include <boost/polygon/voronoi.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

namespace currentGame::map {

using graph::Center;
using graph::Corner;
using graph::Edge;
using platform::Point;

namespace {

// Keeps the order of first insertion, which the neighbour lists depend on; the search is linear,
// for short lists.
template <class T> void appendOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

void link(Center& a, Center& b) {
    appendOnce(a.neighbors, &b);
    appendOnce(b.neighbors, &a);
}

// The smaller index goes in the high half, so (5, 2) and (2, 5) give the same key. Each index has
// to fit in 32 bits.
std::uint64_t pairKey(std::size_t a, std::size_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint64_t>(b);
}

// Liang-Barsky: the part of the segment a-b inside the rectangle, or none.
std::optional<std::pair<Point, Point>> clip(Point a, Point b, double w, double h) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    double t0 = 0, t1 = 1;
    // A point a + t(b - a) is inside a side when p * t <= q, for left, right, top and bottom in
    // turn. With w = 10, the segment from (-5, 5) to (5, 5) has p = -10 and q = -5 at the left
    // side, so t0 becomes 0.5 and the result starts at (0, 5).
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x, w - a.x, a.y, h - a.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: there is no crossing to divide for, and the segment is wholly
        // outside or not cut here at all.
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        // Equal values pass, so a segment that only touches the rectangle's corner comes back with
        // zero length.
        if (t0 > t1) return std::nullopt;
    }
    return std::pair{Point{a.x + t0 * dx, a.y + t0 * dy}, Point{a.x + t1 * dx, a.y + t1 * dy}};
}

// Corners filed by the whole part of their x; an end within 0.001 pixels of a filed corner is that corner.
class CornerIndex {
public:
    explicit CornerIndex(std::deque<Corner>& corners) : _corners(corners) {}

    Corner* at(const Point& p) {
        const long long bucket = static_cast<long long>(p.x);
        // Points that belong together can fall either side of a whole number: 12.9999 is filed
        // under 12 and 13.0001 under 13, so the buckets next to it are searched too.
        for (long long b = bucket - 1; b <= bucket + 1; ++b) {
            const auto found = _byX.find(b);
            if (found == _byX.end()) continue;
            for (Corner* c : found->second) {
                const double dx = c->point.x - p.x, dy = c->point.y - p.y;
                if (dx * dx + dy * dy < 0.000001) return c;
            }
        }
        // A deque does not move its elements when it grows at the end, so corner pointers handed
        // out earlier stay valid.
        Corner& made = _corners.emplace_back();
        made.index = static_cast<int>(_corners.size()) - 1;
        made.point = p;
        _byX[bucket].push_back(&made);
        return &made;
    }

private:
    std::deque<Corner>& _corners;
    std::unordered_map<long long, std::vector<Corner*>> _byX;
};

// The Voronoi diagram of the cell centres. Centres lie on half pixels, so the sites are the
// centres doubled, which the builder takes as exact integers.
class Borders {
public:
    using Diagram = boost::polygon::voronoi_diagram<double>;
    using Site = boost::polygon::point_data<int>;

    Borders(const std::vector<Center*>& centers, double w, double h) : _w(w), _h(h) {
        _sites.reserve(centers.size());
        for (const Center* c : centers)
            _sites.emplace_back(static_cast<int>(std::lround(c->point.x * 2)),
                                static_cast<int>(std::lround(c->point.y * 2)));
        boost::polygon::construct_voronoi(_sites.begin(), _sites.end(), &_diagram);
        // The diagram holds two opposite half-edges per border; the one whose own cell has the
        // lower index is kept. The source index is the position in `centers`. The map points into
        // _diagram, which must stay unchanged afterwards.
        for (const auto& e : _diagram.edges())
            if (e.is_primary() && e.cell()->source_index() < e.twin()->cell()->source_index())
                _byPair.emplace(pairKey(e.cell()->source_index(), e.twin()->cell()->source_index()), &e);
    }

    // The border between two cells, clipped to the map's rectangle; none when the two share no
    // border inside it.
    std::optional<std::pair<Point, Point>> between(std::size_t a, std::size_t b) const {
        const auto found = _byPair.find(pairKey(a, b));
        if (found == _byPair.end()) return std::nullopt;
        const Diagram::edge_type& e = *found->second;
        const Point p1 = site(e.cell()->source_index()), p2 = site(e.twin()->cell()->source_index());
        // The edge's direction keeps its own cell on its left; an infinite end runs along it.
        const Point origin{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
        // For p1 = (0, 0) and p2 = (2, 0) this is (0, 2), at right angles to the line between the
        // centres.
        const Point direction{p1.y - p2.y, p2.x - p1.x};
        // Scales the larger component to 4 * (w + h), far enough to leave the rectangle from any
        // midpoint inside it.
        const double reach = 4 * (_w + _h) / std::max(std::abs(direction.x), std::abs(direction.y));
        const auto* v0 = e.vertex0();
        const auto* v1 = e.vertex1();
        // A null vertex marks an infinite end. Real vertices are halved because the sites were
        // doubled.
        const Point from = v0 ? Point{v0->x() / 2, v0->y() / 2}
                              : Point{origin.x - direction.x * reach, origin.y - direction.y * reach};
        const Point to = v1 ? Point{v1->x() / 2, v1->y() / 2}
                            : Point{origin.x + direction.x * reach, origin.y + direction.y * reach};
        return clip(from, to, _w, _h);
    }

private:
    Point site(std::size_t index) const { return {_sites[index].x() / 2.0, _sites[index].y() / 2.0}; }

    double _w, _h;
    std::vector<Site> _sites;
    Diagram _diagram;
    std::unordered_map<std::uint64_t, const Diagram::edge_type*> _byPair;
};

} // namespace

void CellGraph::linkCells(const std::vector<Center*>& centers, int width, int height) {
    auto at = [&](int column, int row) -> Center* {
        if (column < 0 || row < 0 || column >= width || row >= height) return nullptr;
        return centers[static_cast<std::size_t>(row * width + column)];
    };
    // Only the cell's own list is extended here, as the neighbour adds the link back on its own
    // turn. This keeps both lists in the order of DIRECTIONS.
    for (Center* cell : centers)
        for (const auto& direction : CubicCoordinate::DIRECTIONS) {
            const auto n = HexaCoordinate::fromCubic(cell->coordinate.cubic + direction);
            if (Center* neighbour = at(n.column(), n.row())) appendOnce(cell->neighbors, neighbour);
        }
    // Runs after the hexagonal links so that side links come last. With height 4, row 0 joins row
    // 2 in column 0 and row 1 joins row 3 in the last column.
    for (int row = 0; row + 2 < height; ++row) {
        const int column = row % 2 == 0 ? 0 : width - 1;
        link(*at(column, row), *at(column, row + 2));
    }
}

void CellGraph::buildBorders(const std::vector<Center*>& centers, double w, double h, std::deque<Edge>& edges,
                             std::deque<Corner>& corners) {
    const Borders borders(centers, w, h);
    CornerIndex cornerAt(corners);
    for (Center* d0 : centers)
        for (Center* d1 : d0->neighbors) {
            // A link stands in both cells' lists, so only the cell with the lower index makes the
            // edge.
            if (d1->index <= d0->index) continue;
            Edge& edge = edges.emplace_back();
            edge.index = static_cast<int>(edges.size()) - 1;
            edge.d0 = d0;
            edge.d1 = d1;
            // The index of a cell must equal its place in `centers`, since it selects the Voronoi
            // site. Without a border inside the map the edge is still listed by both cells, but it
            // gets no corners or midpoint.
            if (const auto segment = borders.between(static_cast<std::size_t>(d0->index),
                                                     static_cast<std::size_t>(d1->index))) {
                edge.v0 = cornerAt.at(segment->first);
                edge.v1 = cornerAt.at(segment->second);
                edge.midpoint = Point{(segment->first.x + segment->second.x) / 2,
                                      (segment->first.y + segment->second.y) / 2};
            }
            for (Center* cell : {d0, d1})
                cell->borders.push_back(&edge);
            for (Corner* corner : {edge.v0, edge.v1}) {
                if (!corner) continue;
                corner->protrudes.push_back(&edge);
                for (Center* cell : {d0, d1}) {
                    appendOnce(cell->corners, corner);
                    appendOnce(corner->touches, cell);
                }
            }
            // A border of almost no length has the same corner at both ends, which must not become
            // its own neighbour.
            if (edge.v0 && edge.v1 && edge.v0 != edge.v1) {
                appendOnce(edge.v0->adjacent, edge.v1);
                appendOnce(edge.v1->adjacent, edge.v0);
            }
        }
}

} // namespace currentGame::map
