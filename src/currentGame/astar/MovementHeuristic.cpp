/*
 * Builds a cost table for one unit from default weights and a subclass's changes, then answers
 * single step costs from it. The constructor does all the weighing, so later lookups only index
 * the table and test the occupant for enmity.
 */
#include "currentGame/astar/MovementHeuristic.h"

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/mapElements/units/Unit.h"
#include "graph/Center.h"

#include <algorithm>

namespace currentGame::astar {

MovementHeuristic::MovementHeuristic(const Unit* unit, TerrainChanges terrainChanges,
                                     ObstacleChanges obstacleChanges)
    : BaseHeuristic(unit) {
    // Both loops must run before the table is built, since it copies the weights' results; a kind
    // listed twice keeps its last weight.
    for (const auto& [kind, weight] : terrainChanges)
        _terrainWeights[static_cast<std::size_t>(kind)] = weight;
    for (const auto& [kind, weight] : obstacleChanges)
        _obstacleWeights[static_cast<std::size_t>(kind)] = weight;
    // An obstacle replaces the terrain's weight by 1 and adds its own.
    _table = CostTable::of([this](std::optional<TerrainType> terrain, std::optional<ObstacleType> obstacle) {
        // With a river weight of 2, a river cell costs 1 + 2 = 3 on any terrain.
        return obstacle  ? 1 + _obstacleWeights[static_cast<std::size_t>(*obstacle)]
               : terrain ? _terrainWeights[static_cast<std::size_t>(*terrain)]
                         : 1;
    });
    // A null unit switches the enemy surcharge off, so costOf never calls isEnemy then.
    _table.enemiesOf = unit;
    _table.enemyCost = ENEMY_OCCUPIED_COST;
}

double MovementHeuristic::getCost(const Center&, const Center& to) const {
    double cost = _table.costOf(to, [this](const Unit* other) { return isEnemy(other); });
    // This surcharge depends on the cell's neighbours, which the table does not cover; the sum is
    // capped however many enemies stand around.
    if constexpr (ENEMY_MAX_ADJACENT_COST > 0) {
        if (!_unit) return cost;
        double adjacent = 0;
        for (const auto* n : to.neighbors)
            if (n->content && isEnemy(n->content)) adjacent += ENEMY_ADJACENT_COST;
        cost += std::min(adjacent, ENEMY_MAX_ADJACENT_COST);
    }
    return cost;
}

// Needs both units non-null; getCost checks for that on each way here.
bool MovementHeuristic::isEnemy(const Unit* other) const {
    return factions::FactionsManager::get_instance().areEnemies(_unit->get_owner().value_or(""),
                                                                other->get_owner().value_or(""));
}

} // namespace currentGame::astar
