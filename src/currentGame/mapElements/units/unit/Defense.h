#pragma once

#include "currentGame/types/TargetType.h"
#include "currentGame/types/UnitType.h"
#include "zentho/config/RowMap.h"

#include <array>

namespace currentGame::mapElements::units::unit {

// A unit's armour and its defence values per attacker type.
class Defense {
public:
    explicit Defense(const zentho::config::RowMap& row);

    int valueAgainst(types::UnitType attacker) const { return values[static_cast<std::size_t>(attacker)]; }

    types::TargetType armorType;
    std::array<int, 1> values{}; // by UnitType index; GROUND from "DEF_GROUND"
};

} // namespace currentGame::mapElements::units::unit
