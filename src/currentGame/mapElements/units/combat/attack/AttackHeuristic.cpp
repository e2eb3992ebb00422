/*
 * Scales the unit's attack value for the target's armour by bonus and health: with value 50 and no
 * bonus, health 10 gives 50 and health 5 gives 42.5.
 */
#include "currentGame/mapElements/units/combat/attack/AttackHeuristic.h"

#include "currentGame/mapElements/units/Unit.h"

namespace currentGame::mapElements::units::combat::attack {

double AttackHeuristic::getAttackPower(const Unit& target, double bonus, bool isCounter) const {
    const double b = isCounter ? 0 : bonus;
    return _unit->getAttackForArmorType(target.get_armorType()) * (b + 0.3 * _unit->get_health() / 10 + 0.7);
}

} // namespace currentGame::mapElements::units::combat::attack
