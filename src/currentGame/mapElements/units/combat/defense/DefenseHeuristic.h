#pragma once

#include "currentGame/mapElements/buildings/attributes/BuildingType.h"
#include "currentGame/mapElements/obstacles/ObstacleType.h"
#include "currentGame/mapElements/terrains/TerrainType.h"

#include <optional>

namespace graph {
class Center;
}
namespace currentGame::mapElements::units {
class Unit;
}

namespace currentGame::mapElements::units::combat::defense {

// Defence power of a unit against an attacker, D × (0.05 × h + F), where F is the defence factor of
// the unit's cell: its terrain's, its obstacle's and its building's, each 0 when the cell has none.
class DefenseHeuristic {
public:
    explicit DefenseHeuristic(const Unit& unit) : _unit(&unit) {}

    double getDefensePower(const Unit& attacker) const;
    // 0 for no cell.
    double getDefenseFactor(const graph::Center* cell) const;

    static double terrainFactor(std::optional<terrains::TerrainType> terrain);
    static double obstacleFactor(std::optional<obstacles::ObstacleType> obstacle);
    static double buildingFactor(std::optional<buildings::attributes::BuildingType> building);

private:
    const Unit* _unit;
};

} // namespace currentGame::mapElements::units::combat::defense
