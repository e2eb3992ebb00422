#pragma once

#include "currentGame/ai/tactic/behaviours/WeightedStrategies.h"

namespace graph {
class Center;
}
namespace currentGame::mapElements::units {
class Unit;
}
namespace currentGame::tacticBattle {
class TacticBattleModel;
}

namespace currentGame::ai::tactic::behaviours::movement {

// Where one unit moves this turn: the free cells of its movement range, then its own cell, scored
// by the weighted cell scores it was given.
class MovementBehaviour {
public:
    using Unit = mapElements::units::Unit;
    using Model = tacticBattle::TacticBattleModel;
    using Strategies = WeightedStrategies<graph::Center*, const Unit&, const Model&>;

    MovementBehaviour(Unit& unit, Model& model) : _unit(&unit), _tacticBattleModel(&model) {}

    void addStrategy(Strategies::Strategy strategy, double weight = 1, std::string name = {}) {
        _strategies.addStrategy(strategy, weight, std::move(name));
    }
    const Strategies& get_strategies() const { return _strategies; }

    // The own cell when staying is best or the unit cannot move; none only for a unit on no cell.
    graph::Center* chooseMovementPosition() const;

private:
    Unit* _unit;
    Model* _tacticBattleModel;
    Strategies _strategies;
};

} // namespace currentGame::ai::tactic::behaviours::movement
