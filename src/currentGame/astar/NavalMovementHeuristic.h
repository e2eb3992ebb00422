/*
 * Gives ships a weight of 1 on sea cells and 100000 on the land kinds it lists, through the change
 * list handed to the shared cost class. The land weight is a very high price, not a ban.
 */
#pragma once

#include "currentGame/astar/MovementHeuristic.h"

namespace currentGame::astar {

// Ships keep to the sea.
class NavalMovementHeuristic : public MovementHeuristic {
public:
    // The obstacle list is empty, so obstacles keep their base weights. LIMBO is not listed either
    // and stays at 100000000, dearer than land.
    explicit NavalMovementHeuristic(const Unit* unit)
        : MovementHeuristic(unit,
                            {{TerrainType::SNOW, 100000},
                             {TerrainType::TUNDRA, 100000},
                             {TerrainType::DESERT, 100000},
                             {TerrainType::FOREST, 100000},
                             {TerrainType::GRASSLAND, 100000},
                             {TerrainType::MOUNTAIN, 100000},
                             {TerrainType::HILL, 100000},
                             {TerrainType::BEACH, 100000},
                             {TerrainType::SEA, 1}},
                            {}) {}
};

} // namespace currentGame::astar
