#include "currentGame/ai/tactic/behaviours/objectives/ObjectivesStrategies.h"

#include "currentGame/ai/tactic/behaviours/movement/MovementStrategies.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"

namespace currentGame::ai::tactic::behaviours::objectives {

double ObjectivesStrategies::nearestCapture(const mapElements::units::Unit& u,
                                            const mapElements::MapElement* e) {
    constexpr double NEVER = -1000;
    if (!e || e->get_owner() == u.get_owner() || !dynamic_cast<const mapElements::buildings::Building*>(e))
        return NEVER;
    const graph::Center* at = e->get_positionNode();
    const graph::Center* from = u.get_positionNode();
    // A harbour out in the water is no aim for a unit that cannot stand there: it would circle it
    // for ever.
    if (!at || !from || !u.canDeployIn(at)) return NEVER;
    return -movement::MovementStrategies::distance(*at, *from);
}

double ObjectivesStrategies::nearestEnemy(const mapElements::units::Unit& u,
                                          const mapElements::MapElement* e) {
    constexpr double NEVER = -1000;
    const auto* unit = dynamic_cast<const mapElements::units::Unit*>(e);
    if (!unit || unit->isDead() || !unit->get_positionNode() || !u.get_positionNode()) return NEVER;
    auto& factions = factions::FactionsManager::get_instance();
    const std::string owner = unit->get_owner().value_or("");
    if (!factions.areEnemies(u.get_owner().value_or(""), owner)) return NEVER;
    // Units of a member who does not play stand where the map put them and decide nothing.
    const auto* member = factions.getMemberByName(owner);
    if (!member || !member->tacticalInfo || !member->tacticalInfo->isPlaying) return NEVER;
    return -movement::MovementStrategies::distance(*unit->get_positionNode(), *u.get_positionNode());
}

} // namespace currentGame::ai::tactic::behaviours::objectives
