/*
 * Words and tests an objective aimed at a whole faction, held by plain pointer, so the faction
 * must outlive the objective.
 */
#include "currentGame/tacticBattle/objectives/FactionObjective.h"

#include "currentGame/factions/Faction.h"
#include "currentGame/factions/info/TacticalInfo.h"

namespace currentGame::tacticBattle::objectives {

std::string FactionObjective::toString() const {
    switch (type) {
    case ObjectiveType::DESTROY:
        return withinLimit("Destroy " + _targetFaction->name + " faction");
    case ObjectiveType::DEFEND:
        return forLimit("Defend " + _targetFaction->name + " faction and prevent it from being destroyed");
    default:
        return {};
    }
}

// One member with a unit left settles it as false. Members without battle state are passed over,
// and a faction without members counts as destroyed.
bool FactionObjective::checkCondition() const {
    for (const auto* member : _targetFaction->get_members())
        if (member->tacticalInfo && member->tacticalInfo->get_unitsLeft() > 0) return false;
    return true;
}

} // namespace currentGame::tacticBattle::objectives
