#pragma once

// The path and range search in its plainest form, step by step: two plain lists scanned for
// membership, the open list stably sorted by f before every cell is taken out, every cost and
// estimate asked of the heuristic at every sighting. The fast search must give the same results
// and leave the same g, f and parent on every cell.

#include "currentGame/astar/BaseHeuristic.h"
#include "graph/Center.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace testsupport {

class ReferenceSearch {
public:
    using Center = graph::Center;
    using Heuristic = currentGame::astar::BaseHeuristic;

    std::optional<std::vector<Center*>> findPath(Center* start, Center* destination, const Heuristic& h) {
        completed = false;
        if (!start->walkable() || !destination->walkable() || start->point == destination->point)
            return std::nullopt;
        open = {start};
        closed.clear();
        start->g = 0;
        start->f = h.getDistanceCost(*start, *destination);
        Center* current = start;
        for (;;) {
            for (Center* n : current->neighbors) {
                if (n == current || !n->walkable()) continue;
                const double g = current->g + h.getCost(*current, *n);
                const double f = g + h.getDistanceCost(*n, *destination);
                visit(current, n, g, f, true);
            }
            closed.push_back(current);
            if (open.empty()) return std::nullopt;
            current = takeFirst();
            if (current == destination) break;
        }
        completed = true;
        std::vector<Center*> path;
        for (Center* c = destination; c != start; c = c->parent)
            path.push_back(c);
        path.push_back(start);
        std::reverse(path.begin(), path.end());
        return path;
    }

    std::vector<Center*> findRange(Center* start, double budget, const Heuristic& h) {
        completed = false;
        open = {start};
        closed.clear();
        start->g = 0;
        start->f = 0;
        Center* current = start;
        for (;;) {
            for (Center* n : current->neighbors) {
                if (n == current || !n->walkable()) continue;
                const double g = current->g + h.getCost(*current, *n);
                const double f = g + h.getDistanceCost(*start, *n);
                visit(current, n, g, f, g <= budget);
            }
            closed.push_back(current);
            if (open.empty()) break;
            current = takeFirst();
        }
        completed = true;
        return closed;
    }

    bool completed = false;
    std::vector<Center*> open, closed;
    // How often the searches met the cases that decide the results beyond the plain order.
    int openLowered = 0;   // an open cell's f dropped
    int closedUpdated = 0; // a closed cell's f dropped
    int tiesTaken = 0;     // the cell taken out had the same f as the next one

private:
    static bool contains(const std::vector<Center*>& list, const Center* c) {
        return std::find(list.begin(), list.end(), c) != list.end();
    }

    void visit(Center* current, Center* n, double g, double f, bool mayOpen) {
        const bool inOpen = contains(open, n), inClosed = contains(closed, n);
        if (inOpen || inClosed) {
            if (n->f > f) {
                openLowered += inOpen;
                closedUpdated += inClosed;
                n->f = f;
                n->g = g;
                n->parent = current;
            }
            return;
        }
        n->f = f;
        n->g = g;
        n->parent = current;
        if (mayOpen) open.push_back(n);
    }

    Center* takeFirst() {
        std::stable_sort(open.begin(), open.end(),
                         [](const Center* a, const Center* b) { return a->f < b->f; });
        if (open.size() > 1 && open[0]->f == open[1]->f) ++tiesTaken;
        Center* first = open.front();
        open.erase(open.begin());
        return first;
    }
};

} // namespace testsupport
