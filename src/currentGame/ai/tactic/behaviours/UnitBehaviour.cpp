/*
 * Sets up how one unit chooses its destination, target and objective by filling three behaviours
 * with strategies. The movement and attack sets start from a fixed base and are extended by rules
 * that look at the unit's category or role and at its health. All of this happens in the
 * constructor, so the choice of strategies reflects the health at that moment and later damage
 * does not change it. Only the objective is worked out afterwards, on request, and it is stored on
 * the unit itself.
 */
#include "currentGame/ai/tactic/behaviours/UnitBehaviour.h"

#include "currentGame/ai/tactic/AITrace.h"
#include "currentGame/ai/tactic/behaviours/attack/AttackStrategies.h"
#include "currentGame/ai/tactic/behaviours/movement/MovementStrategies.h"
#include "currentGame/ai/tactic/behaviours/objectives/ObjectivesStrategies.h"
#include "currentGame/ai/tactic/inference/AttackInferenceEngine.h"
#include "currentGame/ai/tactic/inference/MovementInferenceEngine.h"
#include "currentGame/ai/tactic/inference/ObjectivesInferenceEngine.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/tacticBattle/objectives/IObjective.h"

namespace currentGame::ai::tactic::behaviours {

using attack::AttackStrategies;
using movement::MovementStrategies;
using objectives::ObjectivesStrategies;
using types::UnitAttackStrategy;
using types::UnitHealthStatus;
using types::UnitMovementStrategy;

UnitBehaviour::UnitBehaviour(Unit& unit, tacticBattle::TacticBattleModel& model, types::MissionStatus status)
    : _unit(&unit), _healthStatus(getHealthStatus(unit.get_health())), _movementBehaviour(unit, model),
      _attackBehaviour(unit, model), _objectiveBehaviour(unit, model) {
    auto& move = _movementBehaviour;
    move.addStrategy(&MovementStrategies::bestTerrain, 1, "bestTerrain");
    move.addStrategy(&MovementStrategies::nearestToObjective, 2, "nearestToObjective");
    // Without a rule the unit keeps just the two strategies above. Any rule other than CAPTURE
    // takes the second branch, towards healing and friendly buildings.
    if (const auto rule = inference::MovementInferenceEngine::processRule(unit.unitCategory, _healthStatus)) {
        if (*rule == UnitMovementStrategy::CAPTURE) {
            move.addStrategy(&MovementStrategies::capture, 2, "capture");
            move.addStrategy(&MovementStrategies::approximateNearestEnemyOrNeutralBuilding, 1,
                             "approximateNearestEnemyOrNeutralBuilding");
        } else {
            move.addStrategy(&MovementStrategies::healing, 4, "healing");
            move.addStrategy(&MovementStrategies::approximateNearestFriendlyBuilding, 2,
                             "approximateNearestFriendlyBuilding");
        }
    }

    // Roles without a rule keep the three base scores.
    auto& strike = _attackBehaviour;
    strike.addStrategy(&AttackStrategies::isDestroyableObjective, 1, "isDestroyableObjective");
    strike.addStrategy(&AttackStrategies::uncoveredByTerrain, 1, "uncoveredByTerrain");
    strike.addStrategy(&AttackStrategies::weakerAgainstMe, 1, "weakerAgainstMe");
    // The rule adds one strategy to the base and replaces none. Any value other than NORMAL brings
    // in safeAttack with 10, against 1 for each of the others.
    if (const auto rule = inference::AttackInferenceEngine::processRule(unit.unitRole, _healthStatus)) {
        if (*rule == UnitAttackStrategy::NORMAL)
            strike.addStrategy(&AttackStrategies::mostInjured, 1, "mostInjured");
        else
            strike.addStrategy(&AttackStrategies::safeAttack, 10, "safeAttack");
    }

    // The rule is asked, but every unit aims at the nearest building it does not hold, and at the
    // nearest enemy once its member holds them all.
    (void)inference::ObjectivesInferenceEngine::processRule(unit.unitRole, status);
    _objectiveBehaviour.addStrategy(&ObjectivesStrategies::nearestCapture, 1, "nearestCapture");
    _objectiveBehaviour.addFallbackStrategy(&ObjectivesStrategies::nearestEnemy, 1, "nearestEnemy");
}

// The result may be null, which the trace shows as "NO Objective". The trace reads the objective
// back from the unit, so it must come after the assignment; its text is built only while tracing
// is on.
void UnitBehaviour::recalculateObjective() {
    _unit->set_iaObjective(_objectiveBehaviour.recalculateObjective());
    AITrace::write([&] {
        const auto* objective = _unit->get_iaObjective();
        return (objective ? objective->toString() : std::string("NO Objective")) + "\n" +
               std::string(40, '-');
    });
}

// Each limit belongs to the lower band: 3 is DYING, 3.5 and 6.5 are WOUNDED, 7 is HEALTHY. A
// health of zero or less passes all three tests and is reported as DYING by the last line.
UnitHealthStatus UnitBehaviour::getHealthStatus(double health) {
    if (health > 0 && health <= 3) return UnitHealthStatus::DYING;
    if (health > 3 && health <= 6.5) return UnitHealthStatus::WOUNDED;
    if (health > 6.5 && health <= 10) return UnitHealthStatus::HEALTHY;
    return UnitHealthStatus::DYING;
}

} // namespace currentGame::ai::tactic::behaviours
