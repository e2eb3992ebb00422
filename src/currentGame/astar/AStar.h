#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace graph {
class Center;
}

namespace currentGame::astar {

class BaseHeuristic;

// Cheapest path and budget range over the cell graph. One search per object; the search values
// g, f and parent are written on the cells, and two searches must never run interleaved.
//
// Results are those of the plain form of the search: an open and a closed list, the open list
// stably re-sorted by f before each cell is taken out, a cell met again updated when its f drops
// (also when already closed, which does not reopen it). The open list here keeps the cells by f
// and then by the order they were put in, which is the order that re-sort gives. Its buffers are
// kept per thread for the next search, so that a search allocates nothing but its result.
class AStar {
public:
    using Center = graph::Center;

    // The path from start to destination, both included; none for the same point or no path.
    std::optional<std::vector<Center*>> findPath(Center* start, Center* destination,
                                                 const BaseHeuristic& heuristic);
    // Every cell the budget reaches in the order of expansion, the start twice (first and second).
    std::vector<Center*> findRange(Center* start, double budget, const BaseHeuristic& heuristic);

    bool completed = false;
    Center* start = nullptr;
    Center* destination = nullptr;
    const BaseHeuristic* heuristic = nullptr;
};

} // namespace currentGame::astar
