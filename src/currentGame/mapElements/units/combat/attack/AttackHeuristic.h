#pragma once

namespace currentGame::mapElements::units {
class Unit;
}

namespace currentGame::mapElements::units::combat::attack {

// Attack power of a unit against a target: A × (b + 0.3 × h / 10 + 0.7).
class AttackHeuristic {
public:
    explicit AttackHeuristic(const Unit& unit) : _unit(&unit) {}

    // The bonus is ignored for a counterattack.
    double getAttackPower(const Unit& target, double bonus = 0, bool isCounter = false) const;

private:
    const Unit* _unit;
};

} // namespace currentGame::mapElements::units::combat::attack
