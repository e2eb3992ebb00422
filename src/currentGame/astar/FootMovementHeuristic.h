#pragma once

#include "currentGame/astar/MovementHeuristic.h"

namespace currentGame::astar {

// Infantry climbs mountains and wades rivers, slowly.
class FootMovementHeuristic : public MovementHeuristic {
public:
    explicit FootMovementHeuristic(const Unit* unit)
        : MovementHeuristic(unit, {{TerrainType::MOUNTAIN, 2}}, {{ObstacleType::RIVER, 2}}) {}
};

} // namespace currentGame::astar
