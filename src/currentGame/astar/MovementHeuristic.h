#pragma once

#include "currentGame/astar/BaseHeuristic.h"
#include "currentGame/astar/CostTable.h"
#include "currentGame/mapElements/obstacles/ObstacleType.h"
#include "currentGame/mapElements/terrains/TerrainType.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace currentGame::astar {

// Movement costs of one movement kind: a weight per terrain kind and per obstacle kind of the
// entered cell, and a large surcharge for a cell held by an enemy of the unit.
class MovementHeuristic : public BaseHeuristic {
public:
    using TerrainType = mapElements::terrains::TerrainType;
    using ObstacleType = mapElements::obstacles::ObstacleType;
    using TerrainWeights = std::array<double, types::enumCount<TerrainType>()>;
    using ObstacleWeights = std::array<double, types::enumCount<ObstacleType>()>;
    using TerrainChanges = std::initializer_list<std::pair<TerrainType, double>>;
    using ObstacleChanges = std::initializer_list<std::pair<ObstacleType, double>>;

    static constexpr double ENEMY_OCCUPIED_COST = 10000000;
    // Each neighbour of the entered cell that holds an enemy adds 0.5, up to this: nothing.
    static constexpr double ENEMY_MAX_ADJACENT_COST = 0;
    static constexpr double ENEMY_ADJACENT_COST = 0.5;

    // Weights of every movement kind before its own changes, in index order.
    static constexpr TerrainWeights BASE_TERRAIN_WEIGHTS = {
        100000000, // LIMBO
        2,         // SNOW
        1.5,       // TUNDRA
        1,         // DESERT
        2,         // FOREST
        1,         // GRASSLAND
        100000,    // MOUNTAIN
        2,         // HILL
        1,         // BEACH
        100000,    // SEA
    };
    static constexpr ObstacleWeights BASE_OBSTACLE_WEIGHTS = {
        -0.34,  // ROAD
        -0.5,   // HIGHWAY
        100000, // RIVER
        0.5,    // BRIDGE
    };

    MovementHeuristic(const Unit* unit, TerrainChanges terrainChanges, ObstacleChanges obstacleChanges);

    // Sealed, so that no movement kind parts from its table.
    double getCost(const Center& from, const Center& to) const final;
    double getDistanceCost(const Center& a, const Center& b) const final {
        return BaseHeuristic::getDistanceCost(a, b);
    }
    // None while enemies next to the entered cell cost something: a table prices the cell alone.
    const CostTable* costTable() const final { return ENEMY_MAX_ADJACENT_COST > 0 ? nullptr : &_table; }

    const TerrainWeights& terrainWeights() const { return _terrainWeights; }
    const ObstacleWeights& obstacleWeights() const { return _obstacleWeights; }

private:
    bool isEnemy(const Unit* other) const;

    TerrainWeights _terrainWeights = BASE_TERRAIN_WEIGHTS;
    ObstacleWeights _obstacleWeights = BASE_OBSTACLE_WEIGHTS;
    CostTable _table;
};

} // namespace currentGame::astar
