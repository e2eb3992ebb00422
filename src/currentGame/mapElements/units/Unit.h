#pragma once

#include "currentGame/mapElements/MapElement.h"
#include "currentGame/mapElements/units/combat/attack/AttackHeuristic.h"
#include "currentGame/mapElements/units/combat/defense/DefenseHeuristic.h"
#include "currentGame/mapElements/units/unit/Attack.h"
#include "currentGame/mapElements/units/unit/Defense.h"
#include "currentGame/mapElements/units/unit/Movement.h"
#include "currentGame/mapElements/units/unit/SpecialAbilities.h"
#include "currentGame/types/UnitCategory.h"
#include "currentGame/types/UnitRole.h"
#include "currentGame/types/UnitType.h"
#include "zentho/config/RowMap.h"

#include <string>

namespace currentGame::mapElements::units {

// A battle unit built from one row of the unit table: full health, on no cell, not deployed.
// Construction touches no display, cell or event, so units are also built for computation only.
class Unit : public MapElement {
public:
    static constexpr double MAX_HEALTH = 10;

    // Throws config::CellError when the row's enumeration cells name no value.
    explicit Unit(const zentho::config::RowMap& row);
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    double get_health() const { return _health; }
    void heal(double points);
    bool isDead() const { return _health <= 0; }

    int getAttackForArmorType(types::TargetType armour) const { return _attack.valueAgainst(armour); }
    int getDefenseAgainstUnitType(types::UnitType attacker) const { return _defense.valueAgainst(attacker); }
    types::TargetType get_armorType() const { return _defense.armorType; }
    // The defence factor of the unit's cell; a unit that stands on no cell has 0.
    double cellDefenseFactor() const { return 0; }

    // Damage one attack would deal, with no change to either unit and no randomness.
    double simulateIdealAttack(const Unit& target, double attackBonus, double defenseBonus) const;
    double simulateDamage(const Unit& attacker, double amount, double defenseBonus) const;

    const unit::Movement& get_movement() const { return _movement; }
    const unit::Attack& get_attack() const { return _attack; }
    const unit::Defense& get_defense() const { return _defense; }
    const unit::SpecialAbilities& get_abilities() const { return _abilities; }
    const combat::attack::AttackHeuristic& get_attackHeuristic() const { return _attackHeuristic; }
    const combat::defense::DefenseHeuristic& get_defenseHeuristic() const { return _defenseHeuristic; }
    int get_movementRange() const { return _movement.range; }
    int get_attackMinRange() const { return _attack.minRange; }
    int get_attackMaxRange() const { return _attack.maxRange; }
    bool canCaptureBuildings() const { return _abilities.canCaptureBuildings(); }
    const std::string& get_armatureName() const { return _armatureName; }

    bool deployed = false;
    bool canWithdraw = false;
    std::string id;
    std::string unitName;
    types::UnitType unitType;
    types::UnitCategory unitCategory;
    types::UnitRole unitRole;

private:
    double _health = MAX_HEALTH;
    unit::Movement _movement;
    unit::Attack _attack;
    unit::Defense _defense;
    std::string _armatureName;
    unit::SpecialAbilities _abilities;
    combat::attack::AttackHeuristic _attackHeuristic;
    combat::defense::DefenseHeuristic _defenseHeuristic;
};

} // namespace currentGame::mapElements::units
