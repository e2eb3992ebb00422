#pragma once

#include "currentGame/astar/BaseHeuristic.h"

namespace currentGame::astar {

// Attack ranges count steps; no range crosses the map's LIMBO border.
class AttackRangeHeuristic : public BaseHeuristic {
public:
    static constexpr double LIMBO_COST = 10000;

    using BaseHeuristic::BaseHeuristic;
    double getCost(const Center& from, const Center& to) const override;
};

} // namespace currentGame::astar
