/*
 * Supplies the flat weights that the base class builds into its cost table.
 */
#pragma once

#include "currentGame/astar/MovementHeuristic.h"

namespace currentGame::astar {

// Aircraft pay one per cell over any ground, but the map's LIMBO border still holds them.
class AirMovementHeuristic : public MovementHeuristic {
public:
    // An obstacle cell costs 1 plus the obstacle's weight, so the zeros here make a river cell
    // cost 1 + 0 = 1, the same as open ground. LIMBO is left out of the list and therefore keeps
    // the base class's weight.
    explicit AirMovementHeuristic(const Unit* unit)
        : MovementHeuristic(unit,
                            {{TerrainType::SNOW, 1},
                             {TerrainType::TUNDRA, 1},
                             {TerrainType::DESERT, 1},
                             {TerrainType::FOREST, 1},
                             {TerrainType::GRASSLAND, 1},
                             {TerrainType::MOUNTAIN, 1},
                             {TerrainType::HILL, 1},
                             {TerrainType::BEACH, 1},
                             {TerrainType::SEA, 1}},
                            {{ObstacleType::RIVER, 0},
                             {ObstacleType::ROAD, 0},
                             {ObstacleType::BRIDGE, 0},
                             {ObstacleType::HIGHWAY, 0}}) {}
};

} // namespace currentGame::astar
