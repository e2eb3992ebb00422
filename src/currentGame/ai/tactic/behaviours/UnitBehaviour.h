#pragma once

#include "currentGame/ai/tactic/behaviours/attack/AttackBehaviour.h"
#include "currentGame/ai/tactic/behaviours/movement/MovementBehaviour.h"
#include "currentGame/ai/tactic/behaviours/objectives/ObjectivesBehaviour.h"
#include "currentGame/types/MissionStatus.h"
#include "currentGame/types/UnitHealthStatus.h"

namespace graph {
class Center;
}

namespace currentGame::ai::tactic::behaviours {

// The battle AI of one unit for one turn: its objective, its destination and its target, each
// decided by strategies chosen from the unit's kind, its health band and how the battle goes. The
// band is read once, when the turn's units begin to act, and holds for the rest of the turn.
class UnitBehaviour {
public:
    using Unit = mapElements::units::Unit;

    UnitBehaviour(Unit& unit, tacticBattle::TacticBattleModel& model, types::MissionStatus status);

    // Gives the unit its AI objective for this turn (none when nothing is worth aiming at).
    void recalculateObjective();
    graph::Center* chooseMovementPosition() const { return _movementBehaviour.chooseMovementPosition(); }
    // None: no attack.
    Unit* chooseTarget() const { return _attackBehaviour.chooseTarget(); }
    Unit* get_unit() const { return _unit; }
    types::UnitHealthStatus get_healthStatus() const { return _healthStatus; }

    const movement::MovementBehaviour& get_movementBehaviour() const { return _movementBehaviour; }
    const attack::AttackBehaviour& get_attackBehaviour() const { return _attackBehaviour; }
    const objectives::ObjectivesBehaviour& get_objectiveBehaviour() const { return _objectiveBehaviour; }

    // DYING up to 3, WOUNDED up to 6.5, HEALTHY up to 10; anything off the scale counts as DYING.
    static types::UnitHealthStatus getHealthStatus(double health);

private:
    Unit* _unit;
    types::UnitHealthStatus _healthStatus;
    movement::MovementBehaviour _movementBehaviour;
    attack::AttackBehaviour _attackBehaviour;
    objectives::ObjectivesBehaviour _objectiveBehaviour;
};

} // namespace currentGame::ai::tactic::behaviours
