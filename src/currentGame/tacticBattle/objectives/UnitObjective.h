#pragma once

#include "currentGame/tacticBattle/objectives/Objective.h"

#include <memory>

namespace currentGame::mapElements::units {
class Unit;
}

namespace currentGame::tacticBattle::objectives {

// Destroy or defend one unit; it keeps the unit alive to ask after its death.
class UnitObjective : public Objective {
public:
    UnitObjective(int order, ObjectiveType type, int turns, std::shared_ptr<mapElements::units::Unit> target);

    std::string toString() const override;
    graph::Center* get_targetCenter() const override;
    bool checkCondition() const override;
    mapElements::units::Unit* get_targetUnit() const { return _targetUnit.get(); }

private:
    std::shared_ptr<mapElements::units::Unit> _targetUnit;
};

} // namespace currentGame::tacticBattle::objectives
