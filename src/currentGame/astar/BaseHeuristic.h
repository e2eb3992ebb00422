#pragma once

namespace graph {
class Center;
}
namespace currentGame::mapElements::units {
class Unit;
}

namespace currentGame::astar {

struct CostTable;

// What a step of a search costs and how far a cell seems from another. The cost of a step
// depends only on the cell entered: a search asks for it once per cell it meets.
class BaseHeuristic {
public:
    using Center = graph::Center;
    using Unit = mapElements::units::Unit;

    // The unit the costs are for (not owned; it owns its heuristics), or none.
    explicit BaseHeuristic(const Unit* unit = nullptr) : _unit(unit) {}
    virtual ~BaseHeuristic() = default;

    // Hex steps between the two cells.
    virtual double getDistanceCost(const Center& a, const Center& b) const;
    // Cost of entering `to` from `from`.
    virtual double getCost(const Center& from, const Center& to) const;

    // The costs as a table, for a heuristic whose getCost is the table's cost of the entered cell
    // and whose getDistanceCost is the one here; none otherwise, and a search then calls both.
    virtual const CostTable* costTable() const { return nullptr; }

    const Unit* get_unit() const { return _unit; }

protected:
    const Unit* _unit;
};

} // namespace currentGame::astar
