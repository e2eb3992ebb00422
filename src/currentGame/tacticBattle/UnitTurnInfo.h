#pragma once

#include <optional>
#include <vector>

namespace graph {
class Center;
}
namespace currentGame::mapElements::units {
class Unit;
}

namespace currentGame::tacticBattle {

// What one unit has done in the current turn, and the ranges it was given.
struct UnitTurnInfo {
    using Cells = std::vector<graph::Center*>;

    bool active = false;
    bool hasMoved = false;
    bool hasAttacked = false;
    std::optional<Cells> movementRange; // none until a move starts
    std::optional<Cells> attackRange;   // none until an attack is first prepared
    mapElements::units::Unit* target = nullptr;
    double closeAttackBonus = 0;

    void reset() { *this = UnitTurnInfo{}; }
};

} // namespace currentGame::tacticBattle
