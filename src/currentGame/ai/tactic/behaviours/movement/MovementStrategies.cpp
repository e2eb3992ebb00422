/*
 * Rates one candidate cell for a unit's move, one aspect per function, for a weighted sum.
 * Terrain, capture and healing look at the candidate cell itself, while the three approach scores
 * compare two distances to a goal: from the unit's present cell and from the candidate. That goal
 * is fixed by the unit's position or objective, so all candidates of one decision are measured
 * against the same place. A missing cell, building or objective mostly gives 0, which adds nothing
 * to the sum.
 */
#include "currentGame/ai/tactic/behaviours/movement/MovementStrategies.h"

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/tacticBattle/TacticBattleModel.h"
#include "currentGame/tacticBattle/objectives/IObjective.h"
#include "graph/Center.h"

namespace currentGame::ai::tactic::behaviours::movement {

using mapElements::buildings::Building;

namespace {

// How much nearer the candidate is to `target` than the unit's own cell: 1 on the target itself.
double approach(const graph::Center& unitCell, const graph::Center& target, const graph::Center& c) {
    // Must come before the division, since the distance from the target to itself is 0. Otherwise,
    // for a unit 6 cells away, a candidate 3 away gives 6 / 3 = 2, one 8 away gives 0.75, and
    // staying put gives 1.
    if (MovementStrategies::sameCell(c, target)) return 1;
    return MovementStrategies::distance(unitCell, target) / MovementStrategies::distance(c, target);
}

// The cell of the first of the nearest buildings (from the unit's cell) that pass the test.
template <class Test>
const graph::Center* nearestBuilding(const graph::Center& from, const MovementStrategies::Model& model,
                                     Test test) {
    double best = 10'000'000;
    const graph::Center* chosen = nullptr;
    for (const auto& building : model.get_allBuildings()) {
        const graph::Center* cell = building ? building->get_positionNode() : nullptr;
        // Null buildings and those on no cell drop out first, so the test may use its building
        // without checking it.
        if (!cell || !test(*building)) continue;
        const double d = MovementStrategies::distance(from, *cell);
        if (d < best) {
            best = d;
            chosen = cell;
        }
    }
    // Null when no building passes, which the caller turns into a score of 0.
    return chosen;
}

template <class Test>
double approachNearestBuilding(const MovementStrategies::Unit& u, const MovementStrategies::Model& model,
                               const graph::Center* c, Test test) {
    // The building is picked from the unit's cell, not from c; picked from c, each candidate could
    // be scored towards a different building and the ratios would not compare.
    const graph::Center* from = u.get_positionNode();
    if (!from || !c) return 0;
    const graph::Center* building = nearestBuilding(*from, model, test);
    return building ? approach(*from, *building, *c) : 0;
}

} // namespace

double MovementStrategies::distance(const graph::Center& a, const graph::Center& b) {
    return map::CubicCoordinate::distanceTo(a.coordinate.cubic, b.coordinate.cubic);
}

bool MovementStrategies::sameCell(const graph::Center& a, const graph::Center& b) {
    return a.coordinate == b.coordinate;
}

double MovementStrategies::bestTerrain(const Unit& u, const Model&, graph::Center* c) {
    return u.get_defenseHeuristic().getDefenseFactor(c);
}

double MovementStrategies::capture(const Unit& u, const Model&, graph::Center* c) {
    if (!c || !c->building) return 0;
    const auto& owner = c->building->get_owner();
    // Both sides are optional, so a unit without an owner gets 0 on a building without one.
    if (owner == u.get_owner()) return 0;
    auto& factions = factions::FactionsManager::get_instance();
    // A building of nobody's (neutral) is there for the taking; asked first, as the enemy test would
    // trace the missing member.
    if (!owner || !factions.getMemberByName(*owner)) return 1;
    // A building of another member counts only if that member is an enemy; for one who is not, the
    // score is 0.
    return factions.areEnemies(u.get_owner().value_or(""), *owner) ? 1 : 0;
}

double MovementStrategies::healing(const Unit& u, const Model&, graph::Center* c) {
    return c && c->building && c->building->couldHealUnit(u) ? 1 : 0;
}

double MovementStrategies::nearestToObjective(const Unit& u, const Model&, graph::Center* c) {
    const auto* objective = u.get_iaObjective();
    // A finished objective, or one without an individual target, pulls the unit nowhere.
    if (!objective || !c || objective->isCompleted() || objective->isFailed() ||
        !objective->hasIndividualTarget())
        return 0;
    const graph::Center* target = objective->get_targetCenter();
    const graph::Center* from = u.get_positionNode();
    if (!target || !from) return 0;
    return approach(*from, *target, *c);
}

double MovementStrategies::approximateNearestEnemyOrNeutralBuilding(const Unit& u, const Model& model,
                                                                    graph::Center* c) {
    // Ownership alone decides here; unlike in capture, areEnemies is not asked.
    return approachNearestBuilding(u, model, c,
                                   [&](const Building& b) { return b.get_owner() != u.get_owner(); });
}

double MovementStrategies::approximateNearestFriendlyBuilding(const Unit& u, const Model& model,
                                                              graph::Center* c) {
    return approachNearestBuilding(u, model, c,
                                   [&](const Building& b) { return b.get_owner() == u.get_owner(); });
}

} // namespace currentGame::ai::tactic::behaviours::movement
