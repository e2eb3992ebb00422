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
    // Minus the distance to a building u's member does not hold and u can stand on; -1000 (never
    // chosen) for anything else.
    static double nearestCapture(const mapElements::units::Unit& u, const mapElements::MapElement* e);
    // Minus the distance to a living enemy unit of a member in the battle; -1000 for anything else.
    // What a unit aims at when no building is for it to take, so that it seeks the enemy.
    static double nearestEnemy(const mapElements::units::Unit& u, const mapElements::MapElement* e);
};

} // namespace currentGame::ai::tactic::behaviours::objectives
