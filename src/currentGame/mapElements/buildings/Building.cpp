/*
 * Ties a building to its cell, to its owner's list of buildings and to its animated picture, and
 * keeps the three in step. A change of owner moves it between the members' lists and switches the
 * picture's animation. Through its cell it finds the unit to heal, and it pays deploy points once
 * to each member that asks. The picture runs on the shared world clock until destroy takes it off.
 */
#include "currentGame/mapElements/buildings/Building.h"

#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/ui/events/GameUIMessageEvent.h"
#include "graph/Center.h"
#include "zentho/skeletal/animation/WorldClock.h"
#include "zentho/skeletal/factorys/ArmatureManager.h"

#include <algorithm>
#include <cmath>

namespace currentGame::mapElements::buildings {

using attributes::BuildingType;
using zentho::skeletal::animation::WorldClock;

namespace {
constexpr double CAPTURED_MESSAGE_TIME = 2;

// Null both for no owner and for a text that names no member, so callers treat the two alike.
factions::FactionMember* memberOf(const std::optional<std::string>& id) {
    return id ? factions::FactionsManager::get_instance().getMemberByName(*id) : nullptr;
}
} // namespace

const char* Building::armatureFor(BuildingType type) {
    return type == BuildingType::FACTORY ? "Sprites/Buildings/Factory" : "Sprites/Buildings/City";
}

int Building::deployPointsFor(BuildingType type) {
    return type == BuildingType::FACTORY ? 4 : 2;
}

Building::Building(BuildingType buildingType, const std::optional<std::string>& ownerId,
                   std::optional<std::string> name)
    : type(buildingType) {
    objectiveName = std::move(name);
    armature = zentho::skeletal::factorys::ArmatureManager::get_instance().buildArmature(armatureFor(type));
    if (armature) {
        addChild(armature->display());
        WorldClock::clock().add(armature);
    }
    // Comes after the armature is built, since set_owner picks the animation it plays.
    set_owner(ownerId);
}

Building::~Building() {
    destroy();
}

void Building::set_positionNode(graph::Center* cell) {
    if (cell) {
        positionNode = cell;
        cell->building = this;
        // One pixel above the place MapElement gives, so ySort draws a unit there over the
        // building: a centre at y 100.5 gives 99 here and 100 there.
        setPosition(std::floor(cell->point.x), std::floor(cell->point.y - 1));
        return;
    }
    if (positionNode && positionNode->building == this) positionNode->building = nullptr;
    positionNode = nullptr;
    setPosition(OFF_MAP, OFF_MAP);
}

void Building::set_owner(const std::optional<std::string>& id) {
    // The old member must be looked up before owner changes, or its list would keep this building.
    if (auto* old = memberOf(owner); old && old->tacticalInfo) old->tacticalInfo->removeBuilding(this);
    owner = id;
    auto* member = memberOf(owner);
    if (armature) armature->animation().gotoAndPlay(member ? member->color : NEUTRAL);
    if (member && member->tacticalInfo) member->tacticalInfo->addBuilding(this);
}

int Building::retrieveDeployPoints(const std::string& memberId, bool showMessage) {
    if (std::find(_deployPointsTakenBy.begin(), _deployPointsTakenBy.end(), memberId) !=
        _deployPointsTakenBy.end())
        return 0;
    // Noted before the message goes out, so a listener that asks again for the same member gets 0.
    _deployPointsTakenBy.push_back(memberId);
    if (showMessage) {
        ui::events::GameUIMessageEvent message(CAPTURED_MESSAGE, CAPTURED_MESSAGE_TIME);
        events::MainEventDispatcher::get_instance().dispatchEvent(message);
    }
    return deployPointsFor(type);
}

bool Building::couldHealUnit(const units::Unit& unit) const {
    return unit.get_owner() == owner && (type == BuildingType::CITY || type == BuildingType::FACTORY) &&
           unit.unitType == types::UnitType::GROUND;
}

bool Building::canHeal() const {
    const units::Unit* unit = positionNode ? positionNode->content : nullptr;
    return unit && couldHealUnit(*unit) && unit->get_health() < units::Unit::MAX_HEALTH;
}

void Building::healCurrentUnit() {
    if (canHeal()) positionNode->content->heal(HEAL_POINTS);
}

// May be called before the destructor, which calls it again: the reset armature makes the second
// run do nothing. The clock and the display list let go before dispose.
void Building::destroy() {
    if (!armature) return;
    WorldClock::clock().remove(armature.get());
    armature->display()->removeFromParent();
    armature->dispose();
    armature.reset();
}

} // namespace currentGame::mapElements::buildings
