#pragma once

#include "zentho/config/RowMap.h"

#include <string>

namespace currentGame::mapElements::units::unit {

// How far and how a unit moves. "MOV_TYPE" chooses the movement costs and the sound; an unknown
// or missing kind moves as "TANK".
class Movement {
public:
    explicit Movement(const zentho::config::RowMap& row);

    int range;
    int fuel;
    std::string movementType; // FOOT, JET, NAVAL, PROPELLER, SUB or TANK
    std::string soundId;
    bool soundLoop;
};

} // namespace currentGame::mapElements::units::unit
