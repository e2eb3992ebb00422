#pragma once

#include "currentGame/ai/tactic/behaviours/WeightedStrategies.h"

#include <memory>

namespace currentGame::mapElements {
class MapElement;
}
namespace currentGame::mapElements::units {
class Unit;
}
namespace currentGame::tacticBattle {
class TacticBattleModel;
}
namespace currentGame::tacticBattle::objectives {
class IObjective;
}

namespace currentGame::ai::tactic::behaviours::objectives {

// What one unit aims at this turn: every building, then every unit of the battle, scored; the best
// becomes an objective of the battle's kinds (capture or defend a building, destroy or defend a unit).
// When nothing is worth it, the fallback strategies score the same candidates again.
class ObjectivesBehaviour {
public:
    using Unit = mapElements::units::Unit;
    using Model = tacticBattle::TacticBattleModel;
    using Strategies = WeightedStrategies<const mapElements::MapElement*, const Unit&>;

    ObjectivesBehaviour(Unit& unit, Model& model) : _unit(&unit), _tacticalBattleModel(&model) {}

    void addStrategy(Strategies::Strategy strategy, double weight = 1, std::string name = {}) {
        _strategies.addStrategy(strategy, weight, std::move(name));
    }
    const Strategies& get_strategies() const { return _strategies; }
    // Asked only when no candidate beats -1000 under the strategies above.
    void addFallbackStrategy(Strategies::Strategy strategy, double weight = 1, std::string name = {}) {
        _fallback.addStrategy(strategy, weight, std::move(name));
    }
    const Strategies& get_fallbackStrategies() const { return _fallback; }

    // None when no candidate is worth it or its name resolves to nothing.
    std::unique_ptr<tacticBattle::objectives::IObjective> recalculateObjective() const;

private:
    std::unique_ptr<tacticBattle::objectives::IObjective>
    fallback(const std::vector<const mapElements::MapElement*>& candidates, std::size_t buildings) const;
    void traceCandidates(const std::vector<const mapElements::MapElement*>& candidates,
                         const Strategies& strategies) const;

    Unit* _unit;
    Model* _tacticalBattleModel;
    Strategies _strategies;
    Strategies _fallback;
};

} // namespace currentGame::ai::tactic::behaviours::objectives
