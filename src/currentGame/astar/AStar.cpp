#include "currentGame/astar/AStar.h"

#include "currentGame/astar/BaseHeuristic.h"
#include "graph/Center.h"

#include <algorithm>
#include <bit>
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
    void clear() { _keys.clear(); }

    void put(graph::Center* cell, std::uint32_t order) {
        cell->searchMark.lists |= IN_OPEN;
        cell->searchMark.order = order;
        if (order >= _cells.size()) _cells.resize(std::max<std::size_t>(2 * _cells.size(), order + 64));
        _cells[order] = cell;
        const Key key = keyOf(cell->f, order);
        std::size_t i = _keys.size();
        _keys.push_back(key);
        while (i > 0) {
            const std::size_t up = (i - 1) / 2;
            if (!(key < _keys[up])) break;
            _keys[i] = _keys[up];
            i = up;
        }
        _keys[i] = key;
    }

    // The first cell still open, taken out; null when none is left.
    graph::Center* takeFirst() {
        while (!_keys.empty()) {
            const auto order = static_cast<std::uint32_t>(popFirst());
            graph::Center* cell = _cells[order];
            auto& mark = cell->searchMark;
            if ((mark.lists & IN_OPEN) && mark.order == order) {
                mark.lists &= static_cast<std::uint8_t>(~IN_OPEN);
                return cell;
            }
        }
        return nullptr;
    }

private:
    // f and order in one integer that compares as the pair does: the bits of f made to sort as
    // the reals do, above the order.
    using Key = unsigned __int128;
    static Key keyOf(double f, std::uint32_t order) {
        auto bits = std::bit_cast<std::uint64_t>(f + 0.0); // -0 sorts as 0
        bits ^= (bits >> 63) ? ~std::uint64_t{0} : std::uint64_t{1} << 63;
        return (Key{bits} << 64) | order;
    }

    // The hole left at the top goes down to a leaf along the smaller children, then the last key
    // rises from there: few comparisons, and selects rather than jumps on the way down.
    Key popFirst() {
        const Key first = _keys.front();
        const Key last = _keys.back();
        _keys.pop_back();
        const std::size_t size = _keys.size();
        if (size == 0) return first;
        Key* k = _keys.data();
        std::size_t i = 0;
        for (std::size_t child = 1; child < size; child = 2 * i + 1) {
            child += (child + 1 < size) & (k[child + 1] < k[child]);
            k[i] = k[child];
            i = child;
        }
        while (i > 0) {
            const std::size_t up = (i - 1) / 2;
            if (!(last < k[up])) break;
            k[i] = k[up];
            i = up;
        }
        k[i] = last;
        return first;
    }

    std::vector<Key> _keys;
    std::vector<graph::Center*> _cells; // by order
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
    struct Done {
        bool& busy;
        ~Done() { busy = false; }
    } done{l.busy};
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
}

} // namespace currentGame::astar
