#pragma once

#include "currentGame/astar/BaseHeuristic.h"

namespace currentGame::astar {

// Attack ranges count steps; no range crosses the map's LIMBO border.
class AttackRangeHeuristic : public BaseHeuristic {
public:
    static constexpr double LIMBO_COST = 10000;

    using BaseHeuristic::BaseHeuristic;
    // Sealed, so that no subclass parts from the table.
    double getCost(const Center& from, const Center& to) const final;
    double getDistanceCost(const Center& a, const Center& b) const final {
        return BaseHeuristic::getDistanceCost(a, b);
    }
    const CostTable* costTable() const final;
};

} // namespace currentGame::astar
