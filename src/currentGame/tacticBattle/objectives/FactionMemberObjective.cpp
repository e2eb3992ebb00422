/*
 * Words and tests an objective aimed at one faction member, held by plain pointer, so the member
 * must outlive the objective.
 */
#include "currentGame/tacticBattle/objectives/FactionMemberObjective.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/TacticalInfo.h"

namespace currentGame::tacticBattle::objectives {

std::string FactionMemberObjective::toString() const {
    switch (type) {
    case ObjectiveType::DESTROY:
        return withinLimit("Destroy " + _targetMember->id);
    case ObjectiveType::DEFEND:
        return forLimit("Defend " + _targetMember->id + " and prevent it from being destroyed");
    default:
        return {};
    }
}

bool FactionMemberObjective::checkCondition() const {
    const auto* battle = _targetMember->tacticalInfo.get();
    // 0 units with 3 deploy points is not yet destroyed; 0 and 0 is. A member without battle state
    // counts as destroyed.
    return !battle || (battle->get_unitsLeft() <= 0 && battle->deployPoints <= 0);
}

} // namespace currentGame::tacticBattle::objectives
