/*
 * Ties an objective to one unit, whose name, position and death are read afresh at each question,
 * so the answers follow its present state.
 */
#include "currentGame/tacticBattle/objectives/UnitObjective.h"

#include "currentGame/mapElements/units/Unit.h"

namespace currentGame::tacticBattle::objectives {

UnitObjective::UnitObjective(int order, ObjectiveType type, int turns,
                             std::shared_ptr<mapElements::units::Unit> target)
    : Objective(order, type, turns), _targetUnit(std::move(target)) {}

std::string UnitObjective::toString() const {
    // A unit without an objective name gives an empty one, leaving just "Destroy " in the text for
    // DESTROY.
    const std::string name = _targetUnit->objectiveName.value_or("");
    switch (type) {
    case ObjectiveType::DESTROY:
        return withinLimit("Destroy " + name);
    case ObjectiveType::DEFEND:
        return forLimit("Defend " + name + " and prevent it from being destroyed");
    default:
        return {};
    }
}

graph::Center* UnitObjective::get_targetCenter() const {
    return _targetUnit->get_positionNode();
}

// The type plays no part: true means the unit is dead, under DEFEND as under DESTROY.
bool UnitObjective::checkCondition() const {
    return _targetUnit->isDead();
}

} // namespace currentGame::tacticBattle::objectives
