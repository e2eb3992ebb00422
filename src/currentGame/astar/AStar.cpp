#include "currentGame/astar/AStar.h"

#include "currentGame/astar/BaseHeuristic.h"
#include "graph/Center.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace currentGame::astar {

namespace {

constexpr std::uint8_t IN_OPEN = 1;
constexpr std::uint8_t IN_CLOSED = 2;

// The open list as a binary heap ordered by f and then by the order the cells were put in, which
// is the order a stable re-sort by f of the plain list gives. A cell whose f drops is put in again
// with a new order; its old entry is dropped when it comes first.
class OpenList {
public:
    void clear() { _entries.clear(); }

    void put(graph::Center* cell, std::uint32_t order) {
        cell->searchMark.lists |= IN_OPEN;
        cell->searchMark.order = order;
        _entries.push_back({cell->f, order, cell});
        std::push_heap(_entries.begin(), _entries.end(), Later{});
    }

    // The first cell still open, taken out; null when none is left.
    graph::Center* takeFirst() {
        while (!_entries.empty()) {
            std::pop_heap(_entries.begin(), _entries.end(), Later{});
            const Entry first = _entries.back();
            _entries.pop_back();
            auto& mark = first.cell->searchMark;
            if ((mark.lists & IN_OPEN) && mark.order == first.order) {
                mark.lists &= static_cast<std::uint8_t>(~IN_OPEN);
                return first.cell;
            }
        }
        return nullptr;
    }

private:
    struct Entry {
        double f;
        std::uint32_t order;
        graph::Center* cell;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.f > b.f || (a.f == b.f && a.order > b.order);
        }
    };
    std::vector<Entry> _entries;
};

// A cell whose f dropped while open, with its key before.
struct Lowered {
    double oldF;
    std::uint32_t oldOrder;
    graph::Center* cell;
    bool operator<(const Lowered& b) const {
        return oldF < b.oldF || (oldF == b.oldF && oldOrder < b.oldOrder);
    }
};

// The lists of the one search running at a time, kept between searches for their capacity.
struct Lists {
    OpenList open;
    std::vector<graph::Center*> closed;
    std::vector<Lowered> lowered; // per step
    bool busy = false;
};

Lists& lists() {
    static Lists shared;
    return shared;
}

// Searches are told apart by number, so a cell's bookkeeping never needs clearing.
std::uint64_t lastSearch = 0;

} // namespace

std::optional<std::vector<graph::Center*>> AStar::findPath(Center* from, Center* to,
                                                           const BaseHeuristic& costs) {
    completed = false;
    start = from;
    destination = to;
    heuristic = &costs;
    assert(from && to);
    if (!from->walkable() || !to->walkable() || from->point == to->point) return std::nullopt;
    from->g = 0;
    from->f = costs.getDistanceCost(*from, *to);
    search<false>(0);
    if (!completed) return std::nullopt;

    std::size_t length = 1;
    for (const Center* c = to; c != from; c = c->parent)
        ++length;
    std::vector<Center*> path(length);
    Center* c = to;
    for (std::size_t i = length; i-- > 0; c = c->parent)
        path[i] = c;
    return path;
}

std::vector<graph::Center*> AStar::findRange(Center* from, double budget, const BaseHeuristic& costs) {
    completed = false;
    start = from;
    destination = nullptr;
    heuristic = &costs;
    assert(from);
    from->g = 0;
    from->f = 0;
    search<true>(budget);
    return lists().closed;
}

template <bool Range> void AStar::search(double budget) {
    Lists& l = lists();
    assert(!l.busy && "two searches interleaved");
    l.busy = true;
    l.open.clear();
    l.closed.clear();
    const std::uint64_t id = ++lastSearch;

    // No step back onto the start can improve on it while no cost is negative, so its own cost is
    // never asked (the heuristic's enemy test on its own unit would be wasted).
    auto& startMark = start->searchMark;
    startMark.search = id;
    startMark.lists = 0;
    startMark.cost = std::numeric_limits<double>::infinity();
    startMark.estimate = 0;
    std::uint32_t nextOrder = 0;
    l.open.put(start, nextOrder++);

    // The first current cell is the start, which also stays in the open list.
    Center* current = start;
    for (;;) {
        // Orders of this step: cells whose f dropped first, in their old order, then cells met
        // for the first time in the order met, as the re-sort of the plain list would keep them.
        const auto links = static_cast<std::uint32_t>(current->neighbors.size());
        const std::uint32_t loweredBase = nextOrder;
        std::uint32_t addedOrder = nextOrder + links;
        l.lowered.clear();
        const double currentG = current->g;
        for (Center* n : current->neighbors) {
            if (n == current || !n->walkable()) continue;
            auto& mark = n->searchMark;
            if (mark.search != id) {
                mark.search = id;
                mark.lists = 0;
                mark.cost = heuristic->getCost(*current, *n);
                mark.estimate = Range ? heuristic->getDistanceCost(*start, *n)
                                      : heuristic->getDistanceCost(*n, *destination);
            }
            const double g = currentG + mark.cost;
            const double f = g + mark.estimate;
            if (!mark.lists) {
                // Met for the first time, or over the budget every time before.
                n->f = f;
                n->g = g;
                n->parent = current;
                if (!Range || g <= budget) l.open.put(n, addedOrder++);
            } else if (n->f > f) {
                if (mark.lists & IN_OPEN) l.lowered.push_back({n->f, mark.order, n});
                n->f = f;
                n->g = g;
                n->parent = current;
            }
        }
        if (!l.lowered.empty()) {
            std::sort(l.lowered.begin(), l.lowered.end());
            std::uint32_t order = loweredBase;
            for (const auto& lowered : l.lowered)
                l.open.put(lowered.cell, order++);
        }
        nextOrder = addedOrder;

        if constexpr (Range) l.closed.push_back(current);
        current->searchMark.lists |= IN_CLOSED;
        current = l.open.takeFirst();
        if (!current) {
            completed = Range;
            break;
        }
        if (!Range && current == destination) {
            completed = true;
            break;
        }
    }
    l.busy = false;
}

} // namespace currentGame::astar
