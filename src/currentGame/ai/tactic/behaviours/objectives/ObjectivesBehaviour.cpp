/*
 * Turns the battle's buildings and units into one scored list and builds an objective from the
 * winner. The main strategies choose first; the fallback strategies take over when nothing is
 * chosen, or when the choice is a building the unit cannot capture. A position in the list tells
 * what a candidate is, so both passes depend on the same order. With tracing on, the scores of
 * each pass are written out before its choice is made.
 */
#include "currentGame/ai/tactic/behaviours/objectives/ObjectivesBehaviour.h"

#include "currentGame/ai/tactic/AITrace.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/tacticBattle/TacticBattleModel.h"
#include "currentGame/tacticBattle/objectives/ObjectiveFactory.h"
#include "currentGame/tacticBattle/objectives/UnitObjective.h"
#include "graph/Center.h"
#include "platform/Numbers.h"

namespace currentGame::ai::tactic::behaviours::objectives {

using tacticBattle::objectives::ObjectiveFactory;
using tacticBattle::objectives::ObjectiveType;

std::unique_ptr<tacticBattle::objectives::IObjective> ObjectivesBehaviour::recalculateObjective() const {
    // Buildings must come first and nothing may be skipped: an index below buildings.size() means
    // a building, and fallback subtracts that size to index get_allUnits(). With 3 buildings,
    // candidate 5 is unit 2.
    std::vector<const mapElements::MapElement*> candidates;
    const auto& buildings = _tacticalBattleModel->get_allBuildings();
    const auto& units = _tacticalBattleModel->get_allUnits();
    candidates.reserve(buildings.size() + units.size());
    for (const auto& b : buildings)
        candidates.push_back(b.get());
    for (const auto& u : units)
        candidates.push_back(u.get());
    if (AITrace::enabled()) traceCandidates(candidates, _strategies);

    const auto chosen = _strategies.choose(candidates, *_unit);
    if (!chosen) return fallback(candidates, buildings.size());
    const auto* element = candidates[*chosen];
    const std::string name = element->objectiveName.value_or("");
    ObjectiveType type;
    if (*chosen < buildings.size()) {
        // A building it cannot take is no aim for a unit while there are enemies to fight: guarding
        // another's building would keep two such armies apart for ever.
        if (!_unit->canCaptureBuildings())
            if (auto enemy = fallback(candidates, buildings.size())) return enemy;
        // A unit that cannot capture gets here only when the fallback found no unit to aim at, so
        // DEFEND is its last resort.
        type = _unit->canCaptureBuildings() ? ObjectiveType::CAPTURE : ObjectiveType::DEFEND;
    } else {
        // Any unit that is not an enemy, the acting unit itself included, becomes something to
        // defend.
        const bool enemy = factions::FactionsManager::get_instance().areEnemies(
            _unit->get_owner().value_or(""), element->get_owner().value_or(""));
        type = enemy ? ObjectiveType::DESTROY : ObjectiveType::DEFEND;
    }
    return ObjectiveFactory::get_instance().buildObjective(0, type, name, -1);
}

std::unique_ptr<tacticBattle::objectives::IObjective>
ObjectivesBehaviour::fallback(const std::vector<const mapElements::MapElement*>& candidates,
                              std::size_t buildings) const {
    // With no strategies each candidate would score 0 and beat -1000, so the first one would win;
    // an empty fallback therefore has to end here.
    if (_fallback.entries().empty()) return nullptr;
    if (AITrace::enabled()) traceCandidates(candidates, _fallback);
    const auto chosen = _fallback.choose(candidates, *_unit);
    // Only a unit can be the result; a building that wins this pass gives no objective.
    if (!chosen || *chosen < buildings) return nullptr;
    // Built on the unit itself: unit names are drawn and may repeat, so a look-up by name could
    // find another unit.
    const auto& target = _tacticalBattleModel->get_allUnits()[*chosen - buildings];
    const bool enemy = factions::FactionsManager::get_instance().areEnemies(_unit->get_owner().value_or(""),
                                                                            target->get_owner().value_or(""));
    return std::make_unique<tacticBattle::objectives::UnitObjective>(
        0, enemy ? ObjectiveType::DESTROY : ObjectiveType::DEFEND, -1, target);
}

void ObjectivesBehaviour::traceCandidates(const std::vector<const mapElements::MapElement*>& candidates,
                                          const Strategies& strategies) const {
    AITrace::write([&] { return "-" + _unit->id + "-"; });
    for (const auto* candidate : candidates) {
        const graph::Center* cell = candidate ? candidate->get_positionNode() : nullptr;
        AITrace::write([&] {
            if (!cell) return std::string("candidate on no cell");
            return "candidate " + std::to_string(cell->coordinate.column()) + "," +
                   std::to_string(cell->coordinate.row());
        });
        // Each line shows weight times score, the same term that choose adds up, so a candidate's
        // lines sum to its total: weight 2 and score -3 print as -6. The strategies run once more
        // for this.
        for (const auto& entry : strategies.entries())
            AITrace::write([&] {
                return "  " + entry.name + " x" + platform::formatNumber(entry.weight) + " = " +
                       platform::formatNumber(entry.weight * entry.strategy(*_unit, candidate));
            });
    }
}

} // namespace currentGame::ai::tactic::behaviours::objectives
