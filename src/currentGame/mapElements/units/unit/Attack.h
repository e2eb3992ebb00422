#pragma once

#include "currentGame/astar/AttackRangeHeuristic.h"
#include "currentGame/types/AttackType.h"
#include "currentGame/types/TargetType.h"
#include "zentho/config/RowMap.h"

#include <array>
#include <string>

namespace currentGame::mapElements::units {
class Unit;
}

namespace currentGame::mapElements::units::unit {

// A unit's weapon: its attack values per armour, its range and its sound.
class Attack {
public:
    Attack(const zentho::config::RowMap& row, const Unit& unit);

    int valueAgainst(types::TargetType armour) const { return values[static_cast<std::size_t>(armour)]; }
    // "SND_ATK_" + the weapon + a variant: 1 to 3 at random for swords, else 1.
    std::string nextSoundId() const;

    int minRange;
    int maxRange;
    int ammo;
    double criticalRatio;          // leading real of the cell, "." as decimal point
    double firstAttackProbability; // the same reading
    std::array<int, 3> values{};   // by TargetType index
    astar::AttackRangeHeuristic rangeHeuristic;
    types::AttackType attackType;
    std::string soundBase;
};

} // namespace currentGame::mapElements::units::unit
