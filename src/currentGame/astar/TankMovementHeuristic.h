#pragma once

#include "currentGame/astar/MovementHeuristic.h"

namespace currentGame::astar {

// Vehicles are quickest on roads.
class TankMovementHeuristic : public MovementHeuristic {
public:
    explicit TankMovementHeuristic(const Unit* unit)
        : MovementHeuristic(unit, {}, {{ObstacleType::ROAD, -0.5}}) {}
};

} // namespace currentGame::astar
