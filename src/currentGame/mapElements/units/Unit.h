#pragma once

#include "currentGame/mapElements/MapElement.h"
#include "currentGame/mapElements/units/combat/attack/AttackHeuristic.h"
#include "currentGame/mapElements/units/combat/defense/DefenseHeuristic.h"
#include "currentGame/mapElements/units/unit/Animation.h"
#include "currentGame/mapElements/units/unit/Attack.h"
#include "currentGame/mapElements/units/unit/Defense.h"
#include "currentGame/mapElements/units/unit/Movement.h"
#include "currentGame/mapElements/units/unit/SpecialAbilities.h"
#include "currentGame/tacticBattle/UnitTurnInfo.h"
#include "currentGame/types/UnitCategory.h"
#include "currentGame/types/UnitRole.h"
#include "currentGame/types/UnitType.h"
#include "zentho/config/RowMap.h"

#include <memory>
#include <string>
#include <vector>

namespace currentGame::tacticBattle::objectives {
class IObjective;
}

namespace currentGame::mapElements::units {

// A battle unit built from one row of the unit table: full health, on no cell, not deployed.
// Construction touches no display, cell or event, so units are also built for computation only;
// `skin` gives it its armature when it joins its member.
class Unit : public MapElement {
public:
    using Cells = tacticBattle::UnitTurnInfo::Cells;
    static constexpr double MAX_HEALTH = 10;

    // Throws config::CellError when the row's enumeration cells or its abilities name no value.
    explicit Unit(const zentho::config::RowMap& row);
    ~Unit() override;
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    // Turn.
    void executeSpecialAbilities() { _abilities.execute(); }
    // Both do nothing for a dead unit.
    void startTurn();
    void endTurn();

    // Selection and movement.
    bool canBeSelected() const { return _turnInfo.active; }
    bool canBeMoved() const { return !_turnInfo.hasMoved && !_turnInfo.hasAttacked; }
    void startMovement(Cells cells);
    bool canMoveTo(const graph::Center* cell) const;
    void proceedMovement() { _animation.proceedMovement(); }
    void endMovement(graph::Center* cell);

    // Attack. The stored attack range outlives the turn: only the next `startAttack` of a turn in
    // which the unit has not attacked replaces it, and counterattacks are judged by it.
    void startAttack(Cells cells);
    std::vector<Unit*> getPossibleTargets() const;
    bool hasPossibleTargets() const { return !getPossibleTargets().empty(); }
    bool canAttack() const;
    bool centerIsOnAttackRange(const graph::Center* cell) const;
    bool canAttackCenter(const graph::Center* cell) const;
    void endAttack(Unit* target);
    void set_closeAttackBonus(double bonus) { _turnInfo.closeAttackBonus = bonus; }
    void attackCurrentTarget();
    // Strikes at once (the animation does not hold the damage back); the target may counter.
    void attack(Unit& target, bool isCounter = false);
    Unit* get_currentTarget() const { return _turnInfo.target; }
    // Takes what `amount` exceeds the defence by, shows it, may die, and else counters an attacker
    // standing in this unit's stored attack range (never a counter itself).
    void damage(Unit& attacker, double amount, bool isCounter = false);

    // Health.
    double get_health() const { return _health; }
    void heal(double points);
    bool isDead() const { return _health <= 0; }

    // Combat values.
    int getAttackForArmorType(types::TargetType armour) const { return _attack.valueAgainst(armour); }
    int getDefenseAgainstUnitType(types::UnitType attacker) const { return _defense.valueAgainst(attacker); }
    types::TargetType get_armorType() const { return _defense.armorType; }
    // The defence factor of the unit's cell; a unit that stands on no cell has 0.
    double cellDefenseFactor() const { return _defenseHeuristic.getDefenseFactor(positionNode); }
    // Damage one attack would deal, with no change to either unit and no randomness.
    double simulateIdealAttack(const Unit& target, double attackBonus, double defenseBonus) const;
    double simulateDamage(const Unit& attacker, double amount, double defenseBonus) const;

    // False on LIMBO and SEA cells only.
    bool canDeployIn(const graph::Center* cell) const;

    // Placement and display.
    void set_positionNode(graph::Center* cell) override;
    void set_iaObjective(std::unique_ptr<tacticBattle::objectives::IObjective> objective);
    tacticBattle::objectives::IObjective* get_iaObjective() const { return _iaObjective.get(); }
    void skin(const std::string& colour, const std::string& avatar, bool faceLeft);
    // Releases the armatures and their listeners and leaves the cell; the unit is not used afterwards.
    void destroy();

    const unit::Movement& get_movement() const { return _movement; }
    const unit::Attack& get_attack() const { return _attack; }
    const unit::Defense& get_defense() const { return _defense; }
    const unit::SpecialAbilities& get_abilities() const { return _abilities; }
    unit::Animation& get_animation() { return _animation; }
    const combat::attack::AttackHeuristic& get_attackHeuristic() const { return _attackHeuristic; }
    const combat::defense::DefenseHeuristic& get_defenseHeuristic() const { return _defenseHeuristic; }
    const tacticBattle::UnitTurnInfo& get_turnInfo() const { return _turnInfo; }
    tacticBattle::UnitTurnInfo& turnInfo() { return _turnInfo; }
    int get_movementRange() const { return _movement.range; }
    const astar::MovementHeuristic& get_movementHeuristic() const { return _movement.get_heuristic(); }
    const astar::AttackRangeHeuristic& get_attackRangeHeuristic() const { return _attack.rangeHeuristic; }
    int get_attackMinRange() const { return _attack.minRange; }
    int get_attackMaxRange() const { return _attack.maxRange; }
    bool canCaptureBuildings() const { return _abilities.canCaptureBuildings(); }
    const std::string& get_armatureName() const { return _animation.get_armatureName(); }

    bool deployed = false;
    bool canWithdraw = false;
    std::string id;
    std::string unitName;
    types::UnitType unitType;
    types::UnitCategory unitCategory;
    types::UnitRole unitRole;

private:
    bool isEnemy(const Unit& other) const;

    double _health = MAX_HEALTH;
    unit::Movement _movement;
    unit::Attack _attack;
    unit::Defense _defense;
    unit::Animation _animation;
    combat::attack::AttackHeuristic _attackHeuristic;
    combat::defense::DefenseHeuristic _defenseHeuristic;
    unit::SpecialAbilities _abilities;
    tacticBattle::UnitTurnInfo _turnInfo;
    std::unique_ptr<tacticBattle::objectives::IObjective> _iaObjective;
};

} // namespace currentGame::mapElements::units
