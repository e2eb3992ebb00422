#include "currentGame/mapElements/units/Unit.h"

#include "currentGame/config/CellKinds.h"
#include "platform/Services.h"

#include <algorithm>
#include <cmath>

namespace currentGame::mapElements::units {

namespace cells = currentGame::config::cells;

namespace {
int drawObjectiveNumber() {
    return 1 + std::min(999, static_cast<int>(std::floor(platform::Services::random().next() * 1000)));
}
} // namespace

Unit::Unit(const zentho::config::RowMap& row)
    : id(cells::text(row, "ID")), unitName(cells::text(row, "NAME")),
      unitType(cells::enumeration<types::UnitType>(row, "UNIT_TYPE")),
      unitCategory(cells::enumeration<types::UnitCategory>(row, "CATEGORY")),
      unitRole(cells::enumeration<types::UnitRole>(row, "ROLE")), _movement(row), _attack(row), _defense(row),
      _armatureName(cells::text(row, "ARMATURE")), _abilities(row), _attackHeuristic(*this),
      _defenseHeuristic(*this) {
    depthPriority = 1;
    objectiveName = id + "-" + std::to_string(drawObjectiveNumber()); // a number from 1 to 1000
}

void Unit::heal(double points) {
    _health = std::min(_health + points, MAX_HEALTH);
}

double Unit::simulateIdealAttack(const Unit& target, double attackBonus, double defenseBonus) const {
    const double power = _attackHeuristic.getAttackPower(target) * (1 + attackBonus);
    return target.simulateDamage(*this, power, defenseBonus);
}

double Unit::simulateDamage(const Unit& attacker, double amount, double defenseBonus) const {
    return std::max(amount - _defenseHeuristic.getDefensePower(attacker) * (1 + defenseBonus), 0.0);
}

namespace combat::attack {
double AttackHeuristic::getAttackPower(const Unit& target, double bonus, bool isCounter) const {
    const double b = isCounter ? 0 : bonus;
    return _unit->getAttackForArmorType(target.get_armorType()) * (b + 0.3 * _unit->get_health() / 10 + 0.7);
}
} // namespace combat::attack

namespace combat::defense {
double DefenseHeuristic::getDefensePower(const Unit& attacker) const {
    return _unit->getDefenseAgainstUnitType(attacker.unitType) *
           (0.05 * _unit->get_health() + _unit->cellDefenseFactor());
}

double DefenseHeuristic::terrainFactor(std::string_view terrain) {
    if (terrain == "FOREST" || terrain == "HILL") return 0.25;
    if (terrain == "MOUNTAIN") return 0.5;
    return 0; // LIMBO, SNOW, TUNDRA, DESERT, GRASSLAND; BEACH and SEA have no entry
}

double DefenseHeuristic::obstacleFactor(std::string_view obstacle) {
    if (obstacle == "RIVER" || obstacle == "BRIDGE") return -0.25;
    return 0; // ROAD, HIGHWAY
}

double DefenseHeuristic::buildingFactor(std::string_view building) {
    if (building == "CITY" || building == "FACTORY") return 0.25;
    return 0; // AIRPORT, NAVALBASE
}
} // namespace combat::defense

} // namespace currentGame::mapElements::units
