#include "currentGame/astar/AttackRangeHeuristic.h"

#include "graph/Center.h"

namespace currentGame::astar {

double AttackRangeHeuristic::getCost(const Center&, const Center& to) const {
    return to.terrainType == mapElements::terrains::TerrainType::LIMBO ? LIMBO_COST : 1;
}

} // namespace currentGame::astar
