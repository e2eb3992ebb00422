#include "currentGame/ai/tactic/behaviours/objectives/ObjectivesStrategies.h"

#include "currentGame/ai/tactic/behaviours/movement/MovementStrategies.h"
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
    if (!at || !from) return NEVER;
    return -movement::MovementStrategies::distance(*at, *from);
}

} // namespace currentGame::ai::tactic::behaviours::objectives
