#pragma once

#include "currentGame/tacticBattle/objectives/Objective.h"

#include <memory>

namespace currentGame::mapElements::buildings {
class Building;
}

namespace currentGame::tacticBattle::objectives {

// Capture or defend one building: the condition is that the objective's owner holds it.
class BuildingObjective : public Objective {
public:
    BuildingObjective(int order, ObjectiveType type, int turns,
                      std::shared_ptr<mapElements::buildings::Building> target);

    std::string toString() const override;
    graph::Center* get_targetCenter() const override;
    bool checkCondition() const override;
    mapElements::buildings::Building* get_targetBuilding() const { return _targetBuilding.get(); }

private:
    std::shared_ptr<mapElements::buildings::Building> _targetBuilding;
};

} // namespace currentGame::tacticBattle::objectives
