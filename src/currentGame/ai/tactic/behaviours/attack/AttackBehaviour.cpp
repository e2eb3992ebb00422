/*
 * Weighs a unit's reachable enemies against holding fire and returns the winner.
 */
#include "currentGame/ai/tactic/behaviours/attack/AttackBehaviour.h"

#include "currentGame/mapElements/units/Unit.h"

namespace currentGame::ai::tactic::behaviours::attack {

AttackBehaviour::Unit* AttackBehaviour::chooseTarget() const {
    const auto targets = _unit->getPossibleTargets();
    std::vector<const Unit*> candidates(targets.begin(), targets.end());
    candidates.push_back(nullptr); // not attacking
    const auto chosen = _strategies.choose(candidates, *_unit);
    // The null candidate sits at index targets.size(), so winning with it ends like no choice: no
    // attack.
    return chosen && *chosen < targets.size() ? targets[*chosen] : nullptr;
}

} // namespace currentGame::ai::tactic::behaviours::attack
