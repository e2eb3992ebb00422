#pragma once

#include "currentGame/tacticBattle/objectives/Objective.h"

namespace currentGame::factions {
class Faction;
}

namespace currentGame::tacticBattle::objectives {

// Destroy or defend a whole faction: it is destroyed when none of its members has a unit left,
// whatever deploy points they still hold.
class FactionObjective : public Objective {
public:
    FactionObjective(int order, ObjectiveType type, int turns, factions::Faction* target)
        : Objective(order, type, turns), _targetFaction(target) {}

    std::string toString() const override;
    bool hasIndividualTarget() const override { return false; }
    bool checkCondition() const override;
    factions::Faction* get_targetFaction() const { return _targetFaction; }

private:
    factions::Faction* _targetFaction;
};

} // namespace currentGame::tacticBattle::objectives
