#pragma once

#include "currentGame/ai/tactic/behaviours/WeightedStrategies.h"

namespace currentGame::mapElements::units {
class Unit;
}
namespace currentGame::tacticBattle {
class TacticBattleModel;
}

namespace currentGame::ai::tactic::behaviours::attack {

// Whom one unit attacks: every enemy it can hit now, in range order, and then not attacking at all,
// scored by the weighted target scores it was given.
class AttackBehaviour {
public:
    using Unit = mapElements::units::Unit;
    using Model = tacticBattle::TacticBattleModel;
    using Strategies = WeightedStrategies<const Unit*, const Unit&>;

    AttackBehaviour(Unit& unit, Model& model) : _unit(&unit), _tacticBattleModel(&model) {}

    void addStrategy(Strategies::Strategy strategy, double weight = 1, std::string name = {}) {
        _strategies.addStrategy(strategy, weight, std::move(name));
    }
    const Strategies& get_strategies() const { return _strategies; }

    // None: no attack worth making.
    Unit* chooseTarget() const;

private:
    Unit* _unit;
    Model* _tacticBattleModel;
    Strategies _strategies;
};

} // namespace currentGame::ai::tactic::behaviours::attack
