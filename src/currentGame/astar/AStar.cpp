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

constexpr std::uint16_t IN_OPEN = 1;
constexpr std::uint16_t IN_CLOSED = 2;
constexpr std::uint16_t UNWALKABLE = 4;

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

// The buffers of the one search running on a thread, kept for the next one. The search reads
// them through pointers of its own, and those of a step are sized for its links ahead of it, so
// that its loop over the links calls nothing.
struct Scratch {
    OpenList::Storage open;
    std::vector<Center*> closed; // of a range search, the first `closedCount`
    std::size_t closedCount = 0;
    std::vector<Center*> met;     // in this step, for the first time or under the budget at last
    std::vector<Center*> pending; // of those, the ones whose occupant is still to be told friend or foe
    std::vector<Lowered> lowered; // in this step
    EnemyOwners enemies;
    bool busy = false;
};

[[gnu::noinline]] void growStep(Scratch& s, std::size_t links) {
    s.met.resize(links);
    s.pending.resize(links);
    s.lowered.resize(links);
}

[[gnu::noinline]] void growClosed(Scratch& s, std::size_t count) {
    s.closed.resize(2 * count + 64);
}

// Searches are told apart by number, so a cell's bookkeeping never needs clearing. The number is
// shared by all threads, so that a map handed to another thread never meets an old number again.
std::atomic<std::uint64_t> lastSearch{0};

// Costs read from the heuristic's table, and the cube distance to `target` as the estimate. Held
// by value in the search, so that nothing it writes to cells makes it read these again.
struct TableCosts {
    const double* base;
    bool enemyTest;
    double enemyCost;
    EnemyOwners* enemies;
    map::CubicCoordinate target;

    TableCosts(const CostTable& table, EnemyOwners& owners, const Center& to)
        : base(table.base.data()), enemyTest(table.enemiesOf != nullptr), enemyCost(table.enemyCost),
          enemies(&owners), target(to.coordinate.cubic) {}

    // Whether entering the cell costs what only a call can tell: an occupant to tell friend or foe.
    bool asksOccupant(const Center& to) const { return enemyTest && to.content; }
    double enter(const Center&, const Center& to) const { return base[CostTable::indexOf(to)]; }
    // As CostTable::costOf.
    double enterOccupied(const Center& from, const Center& to) const {
        double cost = enter(from, to);
        if (enemies->isEnemy(*to.content)) cost += enemyCost;
        return cost;
    }
    // The distance either way, which is the same number.
    double estimate(const Center& n) const {
        return map::CubicCoordinate::distanceTo(target, n.coordinate.cubic);
    }
};

// Costs and estimates asked of any other heuristic.
template <bool Range> struct CallCosts {
    const BaseHeuristic* heuristic;
    const Center* start;
    const Center* destination;
    static bool asksOccupant(const Center&) { return false; }
    double enter(const Center& from, const Center& to) const { return heuristic->getCost(from, to); }
    double enterOccupied(const Center& from, const Center& to) const { return enter(from, to); }
    double estimate(const Center& n) const {
        return Range ? heuristic->getDistanceCost(*start, n) : heuristic->getDistanceCost(n, *destination);
    }
};

// Runs a search from `start` whose g and f are set; true when it ended normally. Without a range,
// it ends when the destination is taken out.
template <bool Range, class Costs>
bool search(Scratch& s, Center* start, Center* destination, double budget, const Costs costs) {
    OpenList open(s.open);
    Center** met = s.met.data();
    Center** pending = s.pending.data();
    Lowered* lowered = s.lowered.data();
    std::size_t stepCapacity = s.met.size();
    Center** closed = s.closed.data();
    std::size_t closedCapacity = s.closed.size();
    std::size_t expanded = 0;
    const std::uint64_t id = lastSearch.fetch_add(1, std::memory_order_relaxed) + 1;
    constexpr double NEVER = std::numeric_limits<double>::infinity();

    // No step back onto the start can improve on it while no cost is negative, so its own cost is
    // never asked (the heuristic's enemy test on its own unit would be wasted).
    auto& startMark = start->searchMark;
    startMark.search = id;
    startMark.lists = (start->walkable() ? 0 : UNWALKABLE) | IN_CLOSED;
    startMark.cost = NEVER;
    startMark.estimate = 0;
    open.reserve(1);
    startMark.entry = open.put(start, start->f);
    startMark.lists |= IN_OPEN;

    // The first current cell is the start, which also stays in the open list. The current cell
    // counts as closed while its neighbours are met: met through a link to itself it could only
    // get the f it has, so no test for that link is needed.
    Center* current = start;
    for (;;) {
        const std::size_t links = current->neighbors.size();
        if (links > stepCapacity) [[unlikely]] {
            growStep(s, links);
            met = s.met.data();
            pending = s.pending.data();
            lowered = s.lowered.data();
            stepCapacity = links;
        }
        if (Range && expanded >= closedCapacity) [[unlikely]] {
            growClosed(s, expanded);
            closed = s.closed.data();
            closedCapacity = s.closed.size();
        }
        open.reserve(links); // each link puts one cell in at most
        std::size_t metCount = 0, pendingCount = 0, loweredCount = 0;
        const double currentG = current->g;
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
                        lowered[loweredCount++] = {n->f, mark.entry, n};
                        open.drop(mark.entry);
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
                mark.estimate = costs.estimate(*n);
                if (costs.asksOccupant(*n)) [[unlikely]] {
                    // Costed after the loop, in its place among the cells met; met again in this
                    // step meanwhile, it gets nothing from a NEVER cost.
                    mark.cost = NEVER;
                    mark.lists = IN_OPEN;
                    met[metCount++] = n;
                    pending[pendingCount++] = n;
                    continue;
                }
                mark.cost = costs.enter(*current, *n);
                mark.lists = 0;
                g = currentG + mark.cost;
                f = g + mark.estimate;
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
        if (pendingCount) [[unlikely]] {
            for (std::size_t i = 0; i < pendingCount; ++i) {
                Center* n = pending[i];
                auto& mark = n->searchMark;
                mark.cost = costs.enterOccupied(*current, *n);
                n->g = currentG + mark.cost;
                n->f = n->g + mark.estimate;
                n->parent = current;
                if (Range && !(n->g <= budget)) mark.lists = 0;
            }
            if constexpr (Range) // those over the budget are in no list
                metCount = static_cast<std::size_t>(
                    std::remove_if(met, met + metCount,
                                   [](const Center* c) { return !c->searchMark.lists; }) -
                    met);
        }
        // As the re-sort of the plain list keeps them: among equal f, the cells whose f dropped
        // come before those met in this step, and in their old order.
        if (loweredCount) [[unlikely]] {
            if (loweredCount > 1) std::sort(lowered, lowered + loweredCount);
            for (std::size_t i = 0; i < loweredCount; ++i)
                lowered[i].cell->searchMark.entry = open.put(lowered[i].cell, lowered[i].cell->f);
        }
        for (std::size_t i = 0; i < metCount; ++i)
            met[i]->searchMark.entry = open.put(met[i], met[i]->f);

        if constexpr (Range) closed[expanded] = current;
        ++expanded;
        current = open.takeFirst();
        if (!current) {
            s.closedCount = expanded;
            return Range;
        }
        auto& lists = current->searchMark.lists;
        lists = static_cast<std::uint16_t>((lists & ~IN_OPEN) | IN_CLOSED);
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
        return search<Range>(s, start, destination, budget,
                             TableCosts(*table, s.enemies, Range ? *start : *destination));
    }
    return search<Range>(s, start, destination, budget, CallCosts<Range>{&heuristic, start, destination});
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
    return {s.closed.begin(), s.closed.begin() + static_cast<std::ptrdiff_t>(s.closedCount)};
}

} // namespace currentGame::astar
