/*
 * Serves step costs from one constant table shared by all instances, through getCost or directly
 * through costTable.
 */
#include "currentGame/astar/AttackRangeHeuristic.h"

#include "currentGame/astar/CostTable.h"

namespace currentGame::astar {

namespace {

// The obstacle kind is ignored, and enemiesOf stays null, so occupants add nothing.
const CostTable STEPS = CostTable::of([](auto terrain, auto) {
    return terrain == mapElements::terrains::TerrainType::LIMBO ? AttackRangeHeuristic::LIMBO_COST : 1;
});

} // namespace

double AttackRangeHeuristic::getCost(const Center&, const Center& to) const {
    return STEPS.base[CostTable::indexOf(to)];
}

const CostTable* AttackRangeHeuristic::costTable() const {
    return &STEPS;
}

} // namespace currentGame::astar
