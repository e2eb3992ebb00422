/*
 * Rates one possible target from the attacker's side, one aspect per function, for a weighted sum.
 * A null target stands for not attacking and scores 0 everywhere except in safeAttack, where it
 * scores 1, so that is the one score that rewards holding back.
 */
#include "currentGame/ai/tactic/behaviours/attack/AttackStrategies.h"

#include "currentGame/config/UnitsConfig.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/tacticBattle/objectives/UnitObjective.h"

#include <algorithm>

namespace currentGame::ai::tactic::behaviours::attack {

using tacticBattle::objectives::IObjective;
using tacticBattle::objectives::ObjectiveType;
using tacticBattle::objectives::UnitObjective;

namespace {

// A DESTROY objective of a class other than UnitObjective matches no target, as the cast then
// gives null.
bool wantsDestroyed(const IObjective& objective, const AttackStrategies::Unit* target) {
    if (objective.type != ObjectiveType::DESTROY) return false;
    const auto* onUnit = dynamic_cast<const UnitObjective*>(&objective);
    return onUnit && onUnit->get_targetUnit() == target;
}

} // namespace

double AttackStrategies::isDestroyableObjective(const Unit& u, const Unit* t) {
    if (!t || !u.get_iaObjective()) return 0;
    if (wantsDestroyed(*u.get_iaObjective(), t)) return 1;
    const auto* member =
        factions::FactionsManager::get_instance().getMemberByName(u.get_owner().value_or(""));
    if (!member || !member->tacticalInfo) return 0;
    for (const auto& objective : member->tacticalInfo->get_objectives())
        if (objective && !objective->isCompleted() && !objective->isFailed() && wantsDestroyed(*objective, t))
            return 1;
    return 0;
}

double AttackStrategies::uncoveredByTerrain(const Unit&, const Unit* t) {
    return t ? 1 - t->cellDefenseFactor() : 0;
}

double AttackStrategies::weakerAgainstMe(const Unit& u, const Unit* t) {
    if (!t) return 0;
    // Tested from the highest score down, so a pair that is both very weak and weak gets 1, not
    // 0.7.
    const auto& table = config::UnitsConfig::get_instance();
    if (table.isVeryWeakAgainst(t->id, u.id)) return 1;
    if (table.isWeakAgainst(t->id, u.id)) return 0.7;
    if (table.isStrongAgainst(u.id, t->id)) return 0.5;
    return 0;
}

double AttackStrategies::mostInjured(const Unit&, const Unit* t) {
    // The 0.1 keeps a target at full health above not attacking: health 10 gives 0.1, health 4
    // gives 0.7.
    return t ? 1 - t->get_health() / 10 + 0.1 : 0;
}

double AttackStrategies::safeAttack(const Unit& u, const Unit* t) {
    if (!t) return 1;
    // The roles are swapped here: u is looked for, by address, among the units t could hit.
    const auto targets = t->getPossibleTargets();
    return std::find(targets.begin(), targets.end(), &u) != targets.end() ? 0 : 1;
}

} // namespace currentGame::ai::tactic::behaviours::attack
