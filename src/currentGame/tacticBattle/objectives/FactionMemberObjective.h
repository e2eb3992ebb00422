#pragma once

#include "currentGame/tacticBattle/objectives/Objective.h"

namespace currentGame::factions {
class FactionMember;
}

namespace currentGame::tacticBattle::objectives {

// Destroy or defend a member: it is destroyed when it has no units left and no deploy points.
class FactionMemberObjective : public Objective {
public:
    FactionMemberObjective(int order, ObjectiveType type, int turns, factions::FactionMember* target)
        : Objective(order, type, turns), _targetMember(target) {}

    std::string toString() const override;
    bool hasIndividualTarget() const override { return false; }
    bool checkCondition() const override;
    factions::FactionMember* get_targetMember() const { return _targetMember; }

private:
    factions::FactionMember* _targetMember;
};

} // namespace currentGame::tacticBattle::objectives
