/*
 * Words and tests an objective aimed at one building, which its shared pointer keeps alive as long
 * as the objective exists. The target is dereferenced without a null test, so it must be real;
 * ObjectiveFactory passes only buildings it has found.
 */
#include "currentGame/tacticBattle/objectives/BuildingObjective.h"

#include "currentGame/mapElements/buildings/Building.h"

namespace currentGame::tacticBattle::objectives {

BuildingObjective::BuildingObjective(int order, ObjectiveType type, int turns,
                                     std::shared_ptr<mapElements::buildings::Building> target)
    : Objective(order, type, turns), _targetBuilding(std::move(target)) {}

// CAPTURE of "mill" with 20 turns reads "Capture mill in less than 20 turns."; DESTROY has no
// wording here and gives an empty text.
std::string BuildingObjective::toString() const {
    const std::string name = _targetBuilding->objectiveName.value_or("");
    switch (type) {
    case ObjectiveType::CAPTURE:
        return withinLimit("Capture " + name);
    case ObjectiveType::DEFEND:
        return forLimit("Defend " + name + " and prevent it from being captured");
    default:
        return {};
    }
}

graph::Center* BuildingObjective::get_targetCenter() const {
    return _targetBuilding->get_positionNode();
}

bool BuildingObjective::checkCondition() const {
    return _targetBuilding->get_owner() == owner;
}

} // namespace currentGame::tacticBattle::objectives
