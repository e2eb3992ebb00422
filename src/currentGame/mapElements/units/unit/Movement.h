#pragma once

#include "currentGame/astar/MovementHeuristic.h"
#include "zentho/config/RowMap.h"

#include <memory>
#include <string>

namespace currentGame::mapElements::units {
class Unit;
}

namespace currentGame::mapElements::units::unit {

// How far and how a unit moves. "MOV_TYPE" chooses the movement costs and the sound; an unknown
// or missing kind moves as "TANK".
class Movement {
public:
    Movement(const zentho::config::RowMap& row, const Unit& unit);

    const astar::MovementHeuristic& get_heuristic() const { return *heuristic; }

    int range;
    int fuel;
    std::string movementType; // FOOT, JET, NAVAL, PROPELLER, SUB or TANK
    std::unique_ptr<astar::MovementHeuristic> heuristic;
    std::string soundId;
    bool soundLoop;
};

} // namespace currentGame::mapElements::units::unit
