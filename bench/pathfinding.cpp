// Path and range search on a 20 × 20 battle map of mixed terrain: the game's AStar beside Boost
// Graph's astar_search, a plain binary-heap A* and a cost-bounded Dijkstra over the same cells,
// links and entering costs. Each figure is the median time per search over batches.
//
// `bench_pathfinding NAME CALLS` runs only one search (path, boost, plain, range, dijkstra) CALLS
// times without timing, for instruction counts under callgrind, which stay the same from run to
// run where times on a shared machine do not: (count at N calls - count at 0 calls) / N.
#include "../tests/currentGame/support/HexGridFixture.h"
#include "currentGame/astar/AStar.h"
#include "currentGame/astar/FootMovementHeuristic.h"
#include "platform/RandomSource.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <queue>
#include <string>
#include <vector>

using namespace currentGame;
using graph::Center;

namespace {

constexpr int SIZE = 20;
// In the units of the entering costs. boundedDijkstra keeps a cell whose total comes to exactly
// this number.
constexpr double BUDGET = 6;
// Highest accepted findPath median divided by Boost's, so findPath has to be at least three times
// as fast: 9 us against 30 gives 0.30 and passes, 12 against 30 gives 0.40 and prints OVER.
constexpr double PATH_GOAL_RATIO = 1.0 / 3.0;
constexpr double RANGE_GOAL_US = 1.0;

struct Timing {
    double median; // microseconds per call
    double best;
};

// Per call of `step`, over 31 batches of `perBatch` calls. On a shared machine the best batch
// shows what the code can do, the median what it usually does.
Timing timePerCall(int perBatch, const std::function<void()>& step) {
    std::vector<double> batches;
    for (int b = 0; b < 31; ++b) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < perBatch; ++i)
            step();
        // The clock is read only twice per batch, which spreads its own cost over perBatch calls;
        // reading it around a single call of about a microsecond would distort the figure. The
        // indirect call through std::function stays in every result.
        const auto elapsed = std::chrono::steady_clock::now() - start;
        batches.push_back(std::chrono::duration<double, std::micro>(elapsed).count() / perBatch);
    }
    std::sort(batches.begin(), batches.end());
    // With 31 sorted batches, index 15 is the true middle: 15 batches lie below it and 15 above.
    return {batches[batches.size() / 2], batches.front()};
}

void paintMixedTerrain(testsupport::HexGrid& grid) {
    // The fixed seed and the order of the draws below decide the map. An added or moved draw
    // changes every cell after it, and figures from before and after can no longer be compared.
    platform::SeededRandom random(7);
    // Repeated letters act as weights: G fills 6 of the 18 places, so about a third of the cells
    // get it, while M gets about one in eighteen.
    const std::string terrains = "GGGGGGDDBFFFHHTTSM";
    const std::string obstacles = "rrhvb";
    std::vector<std::string> terrain(SIZE), obstacle(SIZE);
    for (int r = 0; r < SIZE; ++r)
        for (int c = 0; c < SIZE; ++c) {
            terrain[r] +=
                terrains[static_cast<std::size_t>(random.nextInt(static_cast<int>(terrains.size())))];
            // About one cell in eight gets an obstacle, and only then is the second number drawn.
            // The 5 is the length of `obstacles` and has to change with it.
            obstacle[r] +=
                random.nextInt(8) == 0 ? obstacles[static_cast<std::size_t>(random.nextInt(5))] : '.';
        }
    grid.paintTerrain(terrain);
    grid.paintObstacles(obstacle);
}

// The same cells as a plain adjacency list: an edge per link, weighted by the cost of entering.
struct Links {
    // Row i holds the links leaving the cell with index i, as pairs of entered cell and cost. The
    // cost belongs to the direction, so a link and its reverse may differ.
    std::vector<std::vector<std::pair<int, double>>> out;
    std::vector<map::CubicCoordinate> cube;
};

// Rows are filled in the order of grid.cells(), yet the links name their targets by n->index, so
// the two numberings must agree. Costs are worked out once here: the reference searches read
// stored numbers, while findPath and findRange are handed the heuristic object itself.
Links linksOf(testsupport::HexGrid& grid, const astar::BaseHeuristic& costs) {
    Links links;
    for (auto& cell : grid.cells()) {
        links.cube.push_back(cell.coordinate.cubic);
        // A cell without neighbours still gets its empty row, or every later row would slip out of
        // step with its index.
        auto& edges = links.out.emplace_back();
        for (auto* n : cell.neighbors)
            edges.push_back({n->index, costs.getCost(cell, *n)});
    }
    return links;
}

using Queue =
    std::priority_queue<std::pair<double, int>, std::vector<std::pair<double, int>>, std::greater<>>;

// The caller lends `dist` and `parent`, each at least one entry per cell, so that a search does
// not allocate them anew. Returns 1e300 when `to` cannot be reached. `parent` is not cleared, so
// entries of cells this search did not reach may stem from an earlier one.
double plainAStar(const Links& links, int from, int to, std::vector<double>& dist, std::vector<int>& parent) {
    std::fill(dist.begin(), dist.end(), 1e300);
    Queue open;
    dist[from] = 0;
    open.push({map::CubicCoordinate::distanceTo(links.cube[from], links.cube[to]), from});
    while (!open.empty()) {
        // The heap cannot lower the key of an entry, so an improved cell is pushed again and its
        // older entry stays. When that one surfaces, the strict comparison below finds nothing to
        // improve.
        const int u = open.top().second;
        open.pop();
        // Stopping at the first removal of the goal gives the cheapest cost only while the hex
        // distance never exceeds the real remaining cost. Terrain cheaper to enter than the
        // distance it covers would break this.
        if (u == to) break;
        for (auto [v, w] : links.out[u])
            if (dist[u] + w < dist[v]) {
                dist[v] = dist[u] + w;
                parent[v] = u;
                open.push({dist[v] + map::CubicCoordinate::distanceTo(links.cube[v], links.cube[to]), v});
            }
    }
    return dist[to];
}

// Fills `reached` with the cells in order of rising cost, the start first and once, and returns
// their number.
int boundedDijkstra(const Links& links, int from, double budget, std::vector<double>& dist,
                    std::vector<int>& reached) {
    std::fill(dist.begin(), dist.end(), 1e300);
    reached.clear();
    Queue open;
    dist[from] = 0;
    open.push({0, from});
    while (!open.empty()) {
        const auto [d, u] = open.top();
        open.pop();
        // Skips entries overtaken by a cheaper one. A cell pushed at 5 and then at 4 is counted
        // when 4 comes out; without this line the 5 would count it again.
        if (d > dist[u]) continue;
        reached.push_back(u);
        for (auto [v, w] : links.out[u])
            if (d + w <= budget && d + w < dist[v]) {
                // Cells over the budget never enter the heap, so the loop ends by itself at the
                // edge of the range. From d = 4, a link of cost 2 gives 6 and is kept, one of 2.5
                // gives 6.5 and is dropped.
                dist[v] = d + w;
                open.push({dist[v], v});
            }
    }
    return static_cast<int>(reached.size());
}

using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, double>>;

// astar_search has no stop condition of its own, so the visitor leaves it by throwing this. It
// carries nothing because the results are already in the caller's arrays.
struct FoundGoal {};

struct GoalVisitor : boost::default_astar_visitor {
    int goal;
    explicit GoalVisitor(int g) : goal(g) {}
    // Called when a vertex leaves the queue. Stopping earlier, when the goal is first discovered,
    // could miss a cheaper way still waiting in the queue.
    void examine_vertex(BoostGraph::vertex_descriptor u, const BoostGraph&) const {
        if (static_cast<int>(u) == goal) throw FoundGoal{};
    }
};

struct HexDistance : boost::astar_heuristic<BoostGraph, double> {
    // A pointer keeps the functor cheap to copy, as Boost takes it by value; the Links must
    // outlive the search.
    const Links* links;
    int goal;
    HexDistance(const Links* l, int g) : links(l), goal(g) {}
    double operator()(BoostGraph::vertex_descriptor v) const {
        return map::CubicCoordinate::distanceTo(links->cube[v], links->cube[goal]);
    }
};

double boostAStar(const BoostGraph& g, const Links& links, int from, int to, std::vector<double>& dist,
                  std::vector<BoostGraph::vertex_descriptor>& parent) {
    try {
        // This overload resets the distances and predecessors itself, so `dist` needs no fill
        // beforehand. The weights come from the graph's edge_weight property. Throwing and
        // catching at the goal is part of the measured time.
        boost::astar_search(
            g, from, HexDistance(&links, to),
            boost::predecessor_map(parent.data()).distance_map(dist.data()).visitor(GoalVisitor(to)));
    } catch (const FoundGoal&) {
    }
    return dist[to];
}

} // namespace

int main(int argc, char** argv) {
    testsupport::HexGrid grid(SIZE, SIZE);
    paintMixedTerrain(grid);
    grid.addMember("player1", "blue");
    auto& unit = grid.place(0, 0, "player1");
    const astar::FootMovementHeuristic foot(&unit);
    Center* corner = &grid.at(0, 0);
    Center* farCorner = &grid.at(SIZE - 1, SIZE - 1);
    Center* middle = &grid.at(SIZE / 2, SIZE / 2);

    // Taken after the terrain is painted and the unit placed, because the costs are copied: a
    // later change to the map would not reach this list or the Boost graph built from it.
    const Links links = linksOf(grid, foot);
    BoostGraph boostGraph(links.out.size());
    for (std::size_t u = 0; u < links.out.size(); ++u)
        for (auto [v, w] : links.out[u])
            boost::add_edge(u, static_cast<std::size_t>(v), w, boostGraph);
    // Shared by all the reference searches, each of which overwrites it, so only the returned
    // values are kept.
    std::vector<double> dist(links.out.size());
    std::vector<int> parent(links.out.size());
    std::vector<BoostGraph::vertex_descriptor> boostParent(links.out.size());
    std::vector<int> reached;

    // The same cheapest cost from every search, or the comparison means nothing.
    const auto found = astar::AStar().findPath(corner, farCorner, foot);
    // Read straight after findPath, before findRange works on the same cells.
    const double ours = farCorner->g;
    const double plain = plainAStar(links, corner->index, farCorner->index, dist, parent);
    const double viaBoost = boostAStar(boostGraph, links, corner->index, farCorner->index, dist, boostParent);
    const auto reach = astar::AStar().findRange(middle, BUDGET, foot);
    const int dijkstraCells = boundedDijkstra(links, middle->index, BUDGET, dist, reached);
    // The range counts agree when the first is one higher, since it holds the start twice: 38
    // beside 37.
    std::printf("20x20 mixed terrain, foot costs: path of %zu cells costing %.2f (plain A* %.2f, Boost "
                "%.2f); range of "
                "%zu cells with the start twice (Dijkstra %d)\n",
                found ? found->size() : 0, ours, plain, viaBoost, reach.size(), dijkstraCells);

    if (argc == 3) {
        const std::string name = argv[1];
        // In the same order as `names` below, because one index serves both arrays.
        const std::function<void()> searches[] = {
            [&] { (void)astar::AStar().findPath(corner, farCorner, foot); },
            [&] { boostAStar(boostGraph, links, corner->index, farCorner->index, dist, boostParent); },
            [&] { plainAStar(links, corner->index, farCorner->index, dist, parent); },
            [&] { (void)astar::AStar().findRange(middle, BUDGET, foot); },
            [&] { boundedDijkstra(links, middle->index, BUDGET, dist, reached); },
        };
        const char* names[] = {"path", "boost", "plain", "range", "dijkstra"};
        // `name` is a std::string so that std::find compares the text; two plain char pointers
        // would be compared by address.
        const auto at =
            static_cast<std::size_t>(std::find(std::begin(names), std::end(names), name) - std::begin(names));
        if (at == std::size(names)) {
            std::fprintf(stderr, "unknown search %s: path, boost, plain, range or dijkstra\n", name.c_str());
            return 2;
        }
        // A count of 0 runs the set-up alone, which gives the figure to subtract. Text that is not
        // a number also becomes 0.
        for (int i = std::atoi(argv[2]); i > 0; --i)
            searches[at]();
        return 0;
    }

    const Timing path = timePerCall(2000, [&] { (void)astar::AStar().findPath(corner, farCorner, foot); });
    const Timing boost = timePerCall(
        2000, [&] { boostAStar(boostGraph, links, corner->index, farCorner->index, dist, boostParent); });
    const Timing plainPath =
        timePerCall(2000, [&] { plainAStar(links, corner->index, farCorner->index, dist, parent); });
    // Ten times as many calls per batch as for the paths, because a range search is expected to
    // take only about a microsecond.
    const Timing range = timePerCall(20000, [&] { (void)astar::AStar().findRange(middle, BUDGET, foot); });
    const Timing dijkstra =
        timePerCall(20000, [&] { boundedDijkstra(links, middle->index, BUDGET, dist, reached); });

    // Medians on both sides, so that one lucky batch cannot decide the result. OVER is only
    // printed; the exit code stays 0.
    const double pathRatio = path.median / boost.median;
    std::printf(
        "findPath corner to corner: median %.2f us (best %.2f) | Boost astar_search %.2f (%.2f) | plain heap "
        "A* %.2f (%.2f) | ratio to Boost %.2f (goal <= %.2f) %s\n",
        path.median, path.best, boost.median, boost.best, plainPath.median, plainPath.best, pathRatio,
        PATH_GOAL_RATIO, pathRatio <= PATH_GOAL_RATIO ? "ok" : "OVER");
    std::printf(
        "findRange budget %.0f: median %.3f us (best %.3f) | cost-bounded Dijkstra %.3f (%.3f) | ratio %.2f "
        "(goal <= %.1f us) %s\n",
        BUDGET, range.median, range.best, dijkstra.median, dijkstra.best, range.median / dijkstra.median,
        RANGE_GOAL_US, range.median <= RANGE_GOAL_US ? "ok" : "OVER");
    return 0;
}
