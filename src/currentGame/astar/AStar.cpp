#include "currentGame/astar/AStar.h"

#include "currentGame/astar/BaseHeuristic.h"
#include "currentGame/astar/CostTable.h"
#include "currentGame/astar/OpenList.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/mapElements/units/Unit.h"
#include "graph/Center.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <limits>
#include <string>
#include <utility>

namespace currentGame::astar {

namespace {

using graph::Center;
using Unit = mapElements::units::Unit;

constexpr std::uint8_t IN_OPEN = 1;
constexpr std::uint8_t IN_CLOSED = 2;
constexpr std::uint8_t UNWALKABLE = 4;

// A cell whose f dropped while open, with its place before.
struct Lowered {
    double oldF;
    std::uint32_t oldEntry;
    Center* cell;
    bool operator<(const Lowered& b) const {
        return oldF < b.oldF || (oldF == b.oldF && oldEntry < b.oldEntry);
    }
};

// Whether the owners a search meets are enemies of the searching unit's owner, asked of the
// factions once per owner and search rather than once per occupied cell.
class EnemyOwners {
public:
    void reset(const Unit* unit) {
        _own = unit ? &ownerOf(*unit) : nullptr;
        _known.clear();
    }

    // Out of line: most cells are empty, and the search's loop stays small without it.
    [[gnu::noinline]] bool isEnemy(const Unit& other) {
        const std::string& owner = ownerOf(other);
        for (const auto& [known, enemy] : _known)
            if (*known == owner) return enemy;
        const bool enemy = factions::FactionsManager::get_instance().areEnemies(*_own, owner);
        _known.emplace_back(&owner, enemy);
        return enemy;
    }

private:
    static const std::string& ownerOf(const Unit& unit) {
        static const std::string none;
        const auto& owner = unit.get_owner();
        return owner ? *owner : none;
    }

    const std::string* _own = nullptr;
    std::vector<std::pair<const std::string*, bool>> _known; // names stay put during a search
};

// The buffers of the one search running on a thread, kept for the next one.
struct Scratch {
    OpenList open;
    std::vector<Center*> closed; // of a range search
    std::vector<Center*> met;    // for the first time in this step
    std::vector<Lowered> lowered;
    EnemyOwners enemies;
    bool busy = false;
};

// Searches are told apart by number, so a cell's bookkeeping never needs clearing. The number is
// shared by all threads, so that a map handed to another thread never meets an old number again.
std::atomic<std::uint64_t> lastSearch{0};

// Costs read from the heuristic's table, and the cube distance as the estimate.
struct TableCosts {
    const CostTable& table;
    EnemyOwners& enemies;
    double enter(const Center&, const Center& to) const {
        return table.costOf(to, [this](const Unit* occupant) { return enemies.isEnemy(*occupant); });
    }
    static double distance(const Center& a, const Center& b) {
        return map::CubicCoordinate::distanceTo(a.coordinate.cubic, b.coordinate.cubic);
    }
};

// Costs and estimates asked of any other heuristic.
struct CallCosts {
    const BaseHeuristic& heuristic;
    double enter(const Center& from, const Center& to) const { return heuristic.getCost(from, to); }
    double distance(const Center& a, const Center& b) const { return heuristic.getDistanceCost(a, b); }
};

void putOpen(OpenList& open, Center* cell) {
    auto& mark = cell->searchMark;
    mark.entry = open.put(cell, cell->f);
    mark.lists |= IN_OPEN;
}

// Runs a search from `start` whose g and f are set; true when it ended normally. Without a range,
// it ends when the destination is taken out.
template <bool Range, class Costs>
bool search(Scratch& s, Center* start, Center* destination, double budget, const Costs& costs) {
    s.open.clear();
    s.closed.clear();
    const std::uint64_t id = lastSearch.fetch_add(1, std::memory_order_relaxed) + 1;
    constexpr double NEVER = std::numeric_limits<double>::infinity();

    // No step back onto the start can improve on it while no cost is negative, so its own cost is
    // never asked (the heuristic's enemy test on its own unit would be wasted).
    auto& startMark = start->searchMark;
    startMark.search = id;
    startMark.lists = start->walkable() ? 0 : UNWALKABLE;
    startMark.cost = NEVER;
    startMark.estimate = 0;
    s.open.reserve(1);
    putOpen(s.open, start);

    // The first current cell is the start, which also stays in the open list. The current cell
    // counts as closed while its neighbours are met: met through a link to itself it could only
    // get the f it has, so no test for that link is needed.
    Center* current = start;
    current->searchMark.lists |= IN_CLOSED;
    for (;;) {
        const double currentG = current->g;
        const std::size_t links = current->neighbors.size();
        if (s.met.size() < links) s.met.resize(links);
        s.open.reserve(2 * links); // cells met, and cells whose f dropped
        Center** met = s.met.data();
        std::size_t metCount = 0;
        for (Center* n : current->neighbors) {
            auto& mark = n->searchMark;
            double g, f;
            if (mark.search == id) {
                g = currentG + mark.cost;
                f = g + mark.estimate;
                // Mostly a cell already in a list whose f does not drop: one test for both.
                if ((mark.lists != 0) & !(n->f > f)) continue;
                if (mark.lists) {
                    if (mark.lists & IN_OPEN) {
                        s.lowered.push_back({n->f, mark.entry, n});
                        s.open.drop(mark.entry);
                    }
                    n->f = f;
                    n->g = g;
                    n->parent = current;
                    continue;
                }
            } else {
                mark.search = id;
                if (!n->walkable()) [[unlikely]] {
                    // Nothing costs less than NEVER, so the cell is never given values.
                    mark.lists = UNWALKABLE;
                    mark.cost = NEVER;
                    mark.estimate = 0;
                    continue;
                }
                const double cost = costs.enter(*current, *n);
                const double estimate = Range ? costs.distance(*start, *n) : costs.distance(*n, *destination);
                mark.cost = cost;
                mark.estimate = estimate;
                mark.lists = 0;
                g = currentG + cost;
                f = g + estimate;
            }
            // Met for the first time, or over the budget every time before.
            n->f = f;
            n->g = g;
            n->parent = current;
            if (!Range || g <= budget) {
                mark.lists = IN_OPEN; // put in below; met again in this step it gets the same f
                met[metCount++] = n;
            }
        }
        // As the re-sort of the plain list keeps them: among equal f, the cells whose f dropped
        // come before those met in this step, and in their old order.
        if (!s.lowered.empty()) [[unlikely]] {
            std::sort(s.lowered.begin(), s.lowered.end());
            for (const auto& lowered : s.lowered)
                putOpen(s.open, lowered.cell);
            s.lowered.clear();
        }
        for (std::size_t i = 0; i < metCount; ++i)
            met[i]->searchMark.entry = s.open.put(met[i], met[i]->f);

        if constexpr (Range) s.closed.push_back(current);
        current = s.open.takeFirst();
        if (!current) return Range;
        auto& lists = current->searchMark.lists;
        lists = static_cast<std::uint8_t>((lists & ~IN_OPEN) | IN_CLOSED);
        if (!Range && current == destination) return true;
    }
}

template <bool Range>
bool search(Center* start, Center* destination, double budget, const BaseHeuristic& heuristic, Scratch& s) {
    assert(!s.busy && "two searches interleaved");
    s.busy = true;
    struct Done {
        bool& busy;
        ~Done() { busy = false; }
    } done{s.busy};
    if (const CostTable* table = heuristic.costTable()) {
        s.enemies.reset(table->enemiesOf);
        return search<Range>(s, start, destination, budget, TableCosts{*table, s.enemies});
    }
    return search<Range>(s, start, destination, budget, CallCosts{heuristic});
}

Scratch& scratch() {
    thread_local Scratch shared;
    return shared;
}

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
    completed = search<false>(from, to, 0, costs, scratch());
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
    Scratch& s = scratch();
    completed = search<true>(from, nullptr, budget, costs, s);
    return s.closed;
}

} // namespace currentGame::astar
