#pragma once

namespace currentGame::mapElements {
class MapElement;
}
namespace currentGame::mapElements::units {
class Unit;
}

namespace currentGame::ai::tactic::behaviours::objectives {

// The scores of a unit's objective: the unit u and a building or unit e of the battle.
class ObjectivesStrategies {
public:
    // Minus the distance to a building u's member does not hold; -1000 (never chosen) for anything else.
    static double nearestCapture(const mapElements::units::Unit& u, const mapElements::MapElement* e);
};

} // namespace currentGame::ai::tactic::behaviours::objectives
