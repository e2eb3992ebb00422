/*
 * Finds the building through the unit's cell, hands it to the unit's owner and credits the points
 * it grants to that member's tactical info.
 */
#include "currentGame/mapElements/units/abilities/CaptureCityAbility.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "graph/Center.h"

namespace currentGame::mapElements::units::abilities {

void CaptureCityAbility::executeAbility() {
    const graph::Center* cell = _unit->get_positionNode();
    buildings::Building* building = cell ? cell->building : nullptr;
    // Stopping at a building that already has this owner keeps a unit that stays there from
    // capturing it again each turn.
    if (!building || building->get_owner() == _unit->get_owner()) return;
    building->set_owner(_unit->get_owner());
    const std::string ownerId = _unit->get_owner().value_or("");
    auto* member = factions::FactionsManager::get_instance().getMemberByName(ownerId);
    const int points = building->retrieveDeployPoints(ownerId);
    // A repeated capture adds 0 here.
    if (member && member->tacticalInfo) member->tacticalInfo->deployPoints += points;
}

} // namespace currentGame::mapElements::units::abilities
