#pragma once

#include <string_view>

namespace currentGame::mapElements::units {
class Unit;
}

namespace currentGame::mapElements::units::combat::defense {

// Defence power of a unit against an attacker, D × (0.05 × h + F), and the factors that make up
// the F of a cell: its terrain, obstacle and building, each 0 when the cell has none.
class DefenseHeuristic {
public:
    explicit DefenseHeuristic(const Unit& unit) : _unit(&unit) {}

    double getDefensePower(const Unit& attacker) const;

    static double terrainFactor(std::string_view terrain);
    static double obstacleFactor(std::string_view obstacle);
    static double buildingFactor(std::string_view building);
    // The factor of a cell by the names of its kinds; "" for a kind the cell lacks.
    static double getDefenseFactor(std::string_view terrain, std::string_view obstacle,
                                   std::string_view building) {
        return terrainFactor(terrain) + obstacleFactor(obstacle) + buildingFactor(building);
    }

private:
    const Unit* _unit;
};

} // namespace currentGame::mapElements::units::combat::defense
