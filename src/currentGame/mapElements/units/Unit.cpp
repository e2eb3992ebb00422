/*
 * Runs a battle unit through its turn, movement, attacks, damage and placement. The turn flags and
 * the stored ranges in `_turnInfo` decide what the unit may do, while the animation and the
 * abilities are told of each stage. A caller stores a range with `startMovement` or `startAttack`,
 * asks the matching queries, and closes the step with `endMovement` or `endAttack`. Damage goes
 * from `attack` to the target's `damage`, which may call `attack` back once as a counter.
 */
#include "currentGame/mapElements/units/Unit.h"

#include "currentGame/config/CellKinds.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/mapElements/units/events/UnitEvent.h"
#include "currentGame/tacticBattle/objectives/IObjective.h"
#include "currentGame/ui/events/SfxEvent.h"
#include "graph/Center.h"
#include "platform/Services.h"

#include <algorithm>
#include <cmath>

namespace currentGame::mapElements::units {

namespace cells = currentGame::config::cells;

namespace {
int drawObjectiveNumber() {
    // The cap keeps the result at 1000 even if the generator returns exactly 1; a draw of 0.25
    // gives 251.
    return 1 + std::min(999, static_cast<int>(std::floor(platform::Services::random().next() * 1000)));
}

bool inRange(const std::optional<Unit::Cells>& range, const graph::Center* cell) {
    // A range that was never set contains no cell; cells are compared by address.
    return range && std::find(range->begin(), range->end(), cell) != range->end();
}
} // namespace

// Several parts receive this unit while it is still under construction. Members are initialised in
// the order of the header, so those constructors must not read later members such as `_turnInfo`.
Unit::Unit(const zentho::config::RowMap& row)
    : id(cells::text(row, "ID")), unitName(cells::text(row, "NAME")),
      unitType(cells::enumeration<types::UnitType>(row, "UNIT_TYPE")),
      unitCategory(cells::enumeration<types::UnitCategory>(row, "CATEGORY")),
      unitRole(cells::enumeration<types::UnitRole>(row, "ROLE")), _movement(row, *this), _attack(row, *this),
      _defense(row), _animation(row, *this), _attackHeuristic(*this), _defenseHeuristic(*this),
      _abilities(row, *this) {
    depthPriority = 1;
    objectiveName = id + "-" + std::to_string(drawObjectiveNumber()); // a number from 1 to 1000
}

Unit::~Unit() = default;

void Unit::startTurn() {
    // A unit struck down plays its death to the end and never acts again; a new turn that began
    // within that second would otherwise cut the death short, and the dead unit would stay.
    if (isDead()) return;
    _turnInfo.active = true;
    // The flags are cleared before the abilities are told, so a flag that an ability sets in its
    // hook lasts into the turn.
    _turnInfo.hasMoved = false;
    _turnInfo.hasAttacked = false;
    _animation.startTurn();
    _abilities.unitHasStartedTurn();
    canWithdraw = false;
}

void Unit::endTurn() {
    if (isDead()) return;
    // The animation goes first because an ability may replace the pose it leaves, as
    // PrepareToAttackAbility does for a unit that has moved.
    _animation.endTurn();
    _abilities.unitHasEndedTurn();
    _turnInfo.active = false;
}

void Unit::startMovement(Cells cells) {
    _turnInfo.movementRange = std::move(cells);
    _turnInfo.hasMoved = false;
}

bool Unit::canMoveTo(const graph::Center* cell) const {
    // The cell must be empty, so the unit's own cell is refused as well.
    return cell && !cell->content && canBeMoved() && inRange(_turnInfo.movementRange, cell);
}

void Unit::endMovement(graph::Center* cell) {
    // The flag and the new cell are set before the abilities are told, so their hooks see the
    // finished move. PrepareToAttackAbility then sets `hasAttacked`, which rules out an attack
    // after moving.
    _turnInfo.hasMoved = true;
    set_positionNode(cell);
    _turnInfo.movementRange.reset();
    _abilities.unitHasMoved();
    _animation.endMovement();
}

void Unit::startAttack(Cells cells) {
    if (_turnInfo.hasAttacked) return;
    _animation.startAttack();
    _turnInfo.attackRange = std::move(cells);
}

bool Unit::isEnemy(const Unit& other) const {
    return factions::FactionsManager::get_instance().areEnemies(owner.value_or(""), other.owner.value_or(""));
}

std::vector<Unit*> Unit::getPossibleTargets() const {
    std::vector<Unit*> targets;
    if (!_turnInfo.attackRange) return targets;
    // Targets are read from the cells at each call, so units that have died, left or entered the
    // range since it was stored are taken into account.
    for (const graph::Center* cell : *_turnInfo.attackRange)
        if (cell && cell->content && !cell->content->isDead() && isEnemy(*cell->content))
            targets.push_back(cell->content);
    return targets;
}

bool Unit::canAttack() const {
    return _turnInfo.attackRange && !_turnInfo.hasAttacked && hasPossibleTargets();
}

bool Unit::centerIsOnAttackRange(const graph::Center* cell) const {
    return inRange(_turnInfo.attackRange, cell);
}

bool Unit::canAttackCenter(const graph::Center* cell) const {
    // `canAttack` only tells that some target is in range, so this cell and its occupant are
    // tested separately.
    return canAttack() && cell && cell->content && centerIsOnAttackRange(cell) && isEnemy(*cell->content);
}

void Unit::endAttack(Unit* target) {
    // This only records the choice and uses up the attack; `attackCurrentTarget` deals the damage.
    // The pointer is not owning, so the target must still exist by then.
    _turnInfo.target = target;
    _turnInfo.hasAttacked = true;
    _abilities.unitHasAttacked();
}

void Unit::attackCurrentTarget() {
    if (_turnInfo.target) attack(*_turnInfo.target);
}

void Unit::attack(Unit& target, bool isCounter) {
    _animation.attack();
    const double power = _attackHeuristic.getAttackPower(target, _turnInfo.closeAttackBonus, isCounter);
    // A counter runs inside this call, so its UnitAttackEvent goes out before the one below, whose
    // listeners see both units after the whole exchange.
    target.damage(*this, power, isCounter);
    events::UnitAttackEvent attacked(this, &target);
    dispatchEvent(attacked);
}

void Unit::damage(Unit& attacker, double amount, bool isCounter) {
    const double defence = _defenseHeuristic.getDefensePower(attacker);
    if (amount > defence) {
        // The loss is shown in whole points of rounded-up health: 7.5 hit by 6 against a defence
        // of 3.2 falls to 4.7, which shows 8 - 5 = 3 as -3.
        const double before = std::ceil(_health);
        _health -= amount - defence;
        // Counted before the health is raised back to 0, so it may exceed what was left.
        const double lost = before - std::ceil(_health);
        _health = std::max(0.0, _health);
        // A hit that crosses no whole point, such as 7.5 to 7.2, is shown as 0.
        ui::events::SfxEvent shown(ui::events::SfxEvent::EVENT_DAMAGE_TAKEN, positionNode,
                                   lost > 0 ? -lost : 0);
        currentGame::events::MainEventDispatcher::get_instance().dispatchEvent(shown);
        _animation.updateHealthPanel(_health);
        if (_health <= 0) {
            _health = 0;
            _animation.die(); // a dying unit does not counter
            return;
        }
    }
    // This is reached even when the defence absorbs the whole blow, so a harmless attack can still
    // be countered. A counter gets no answer, which ends the recursion.
    if (isCounter) return;
    const auto targets = getPossibleTargets();
    if (std::find(targets.begin(), targets.end(), &attacker) != targets.end()) attack(attacker, true);
}

void Unit::heal(double points) {
    // Healing stops at the maximum: 9.5 plus 2 gives 10.
    _health = std::min(_health + points, MAX_HEALTH);
    _animation.updateHealthPanel(_health);
}

double Unit::simulateIdealAttack(const Unit& target, double attackBonus, double defenseBonus) const {
    // Bonuses are fractions: power 5 with bonus 0.2 becomes 6, defence 4 with bonus 0.25 becomes
    // 5, and the result is 1. The damage is not limited to the target's remaining health.
    const double power = _attackHeuristic.getAttackPower(target) * (1 + attackBonus);
    return target.simulateDamage(*this, power, defenseBonus);
}

double Unit::simulateDamage(const Unit& attacker, double amount, double defenseBonus) const {
    return std::max(amount - _defenseHeuristic.getDefensePower(attacker) * (1 + defenseBonus), 0.0);
}

bool Unit::canDeployIn(const graph::Center* cell) const {
    using terrains::TerrainType;
    // A cell without a terrain type is accepted, but a null cell is refused.
    if (!cell || !cell->terrainType) return cell != nullptr;
    return *cell->terrainType != TerrainType::LIMBO && *cell->terrainType != TerrainType::SEA;
}

void Unit::set_positionNode(graph::Center* cell) {
    if (cell) {
        positionNode = cell;
        cell->content = this;
        setPosition(cell->point.x, cell->point.y);
        return;
    }
    // A unit on no cell has nothing to leave, so `destroy` also works for one that was never
    // placed.
    if (!positionNode) return;
    MapElement::set_positionNode(nullptr);
}

void Unit::set_iaObjective(std::unique_ptr<tacticBattle::objectives::IObjective> objective) {
    // The objective receives the owner the unit has at this moment, so set the owner first. Null
    // removes the current objective.
    if (objective) objective->owner = owner.value_or("");
    _iaObjective = std::move(objective);
}

void Unit::skin(const std::string& colour, const std::string& avatar, bool faceLeft) {
    _animation.skin(colour, avatar, faceLeft, _health);
    // The animation makes the armature, so the unit must fetch it again after each skin.
    armature = _animation.get_armature();
}

void Unit::destroy() {
    _animation.destroy();
    armature.reset();
    set_positionNode(nullptr);
    _iaObjective.reset();
}

} // namespace currentGame::mapElements::units
