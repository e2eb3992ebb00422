/*
 * Updates the battle roster and the owners' battle states when units or buildings are added,
 * deployed, withdrawn or killed. Bus events reach the handlers, which pass their payload on to the
 * public methods or, for a death, do the work themselves. The model is changed first, then the
 * owner's TacticalInfo, and an addition is announced last, so that its listeners find both already
 * updated. An owner without battle state is skipped, while the model still changes.
 */
#include "currentGame/tacticBattle/TacticBattleController.h"

#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/Faction.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/events/FactionEvent.h"
#include "currentGame/factions/events/FactionMemberEvent.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/buildings/events/BuildingEvent.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/events/UnitEvent.h"
#include "currentGame/tacticBattle/TacticBattleModel.h"
#include "currentGame/tacticBattle/objectives/IObjective.h"

#include <algorithm>

namespace currentGame::tacticBattle {

using mapElements::buildings::events::BuildingEvent;
using mapElements::units::events::UnitEvent;

namespace {

// Gives null for an absent id, an unknown name and a member without battle state alike, so callers
// need one test. The member keeps ownership of the result. Callers may also pass a plain string,
// which converts to the optional.
factions::TacticalInfo* battleStateOf(const std::optional<std::string>& memberId) {
    auto* member = memberId ? factions::FactionsManager::get_instance().getMemberByName(*memberId) : nullptr;
    return member ? member->tacticalInfo.get() : nullptr;
}

// Units still to be deployed count as something left: 0 units with get_canDeployUnits() true gives
// false, 0 units with it false gives true. A missing battle state counts as nothing left.
bool hasNothingLeft(const factions::TacticalInfo* info) {
    return !info || (info->get_unitsLeft() <= 0 && !info->get_canDeployUnits());
}

// The roster and the event hold the unit by plain pointer; a handler that may drop the roster's
// reference keeps the unit alive until it is done with it.
std::shared_ptr<mapElements::units::Unit> held(mapElements::units::Unit* unit) {
    // lock() joins the ownership the unit already has, or gives null if no shared_ptr owns it. A
    // new shared_ptr made from the plain pointer would start a second count and delete the unit
    // twice.
    return unit ? std::static_pointer_cast<mapElements::units::Unit>(unit->weak_from_this().lock()) : nullptr;
}

// The event lives on this stack frame, so a reference to it is valid only until this function
// returns.
void announce(const char* type, mapElements::units::Unit* unit) {
    UnitEvent event(type, unit);
    events::MainEventDispatcher::get_instance().dispatchEvent(event);
}

} // namespace

// The handlers use the model without a null test, so it must be a real one from the first event
// on.
TacticBattleController::TacticBattleController(TacticBattleModel* model) : _tacticBattleModel(model) {
    auto& bus = events::MainEventDispatcher::get_instance();
    _subscriptions +=
        bus.addEventListener(UnitEvent::EVENT_DEPLOY_UNIT, this, &TacticBattleController::onDeployUnit);
    _subscriptions +=
        bus.addEventListener(UnitEvent::EVENT_ADD_UNIT, this, &TacticBattleController::onAddUnit);
    _subscriptions +=
        bus.addEventListener(UnitEvent::EVENT_WITHDRAW_UNIT, this, &TacticBattleController::onWithdrawUnit);
    _subscriptions +=
        bus.addEventListener(BuildingEvent::EVENT_ADD_BUILDING, this, &TacticBattleController::onAddBuilding);
    _subscriptions +=
        bus.addEventListener(UnitEvent::EVENT_UNIT_DEAD, this, &TacticBattleController::onUnitDestroyed);
}

TacticBattleController::~TacticBattleController() = default;

void TacticBattleController::addUnit(Unit* unit, bool deployed) {
    if (!unit) return;
    _tacticBattleModel->addUnit(held(unit));
    if (auto* info = battleStateOf(unit->get_owner())) {
        if (deployed)
            info->deployUnit(unit);
        else
            info->addUnit(unit);
    }
    announce(UnitEvent::EVENT_UNIT_ADDED, unit);
}

void TacticBattleController::withdrawUnit(Unit* unit) {
    // Taken before the roster drops its shared_ptr, which may be the last one; without it,
    // get_owner() and destroy() below could run on a deleted unit.
    const auto keep = held(unit);
    if (!unit) return;
    _tacticBattleModel->withdrawUnit(unit);
    if (auto* info = battleStateOf(unit->get_owner())) info->withdrawUnit(unit);
    unit->destroy();
}

void TacticBattleController::addBuilding(Building* building, const std::string& owner) {
    if (!building) return;
    _tacticBattleModel->addBuilding(std::static_pointer_cast<Building>(building->weak_from_this().lock()));
    // Only a building that bears this placeholder owner changes hands and yields deploy points;
    // any other keeps its owner. The event below carries the `owner` argument in both cases.
    if (building->get_owner() == std::optional<std::string>("objective")) {
        building->set_owner(owner);
        if (auto* info = battleStateOf(owner))
            info->deployPoints += building->retrieveDeployPoints(owner, false);
    }
    BuildingEvent added(BuildingEvent::EVENT_BUILDING_ADDED, building, owner);
    events::MainEventDispatcher::get_instance().dispatchEvent(added);
}

void TacticBattleController::addObjectiveToFactionMember(const std::string& memberId,
                                                         std::unique_ptr<objectives::IObjective> objective) {
    if (!objective) return;
    // Set before the move, which may leave this pointer empty. If the member has no battle state,
    // the objective is freed on return.
    objective->owner = memberId;
    if (auto* info = battleStateOf(memberId)) info->addObjective(std::move(objective));
}

void TacticBattleController::onDeployUnit(UnitEvent& event) {
    addUnit(event.unit, true);
}

void TacticBattleController::onAddUnit(UnitEvent& event) {
    addUnit(event.unit);
}

void TacticBattleController::onWithdrawUnit(UnitEvent& event) {
    withdrawUnit(event.unit);
}

void TacticBattleController::onAddBuilding(BuildingEvent& event) {
    addBuilding(event.building, event.owner);
}

// Looks up the member itself and not just its battle state, since the events and the faction
// search need it. An ownerless or unknown unit only leaves the roster.
void TacticBattleController::onUnitDestroyed(UnitEvent& event) {
    Unit* unit = event.unit;
    const auto keep = held(unit);
    if (!unit) return;
    _tacticBattleModel->destroyUnit(unit);
    auto& factions = factions::FactionsManager::get_instance();
    auto* owner = unit->get_owner() ? factions.getMemberByName(*unit->get_owner()) : nullptr;
    if (!owner) return;
    // Must come before the tests below, so that they judge the state without this unit.
    if (owner->tacticalInfo) owner->tacticalInfo->destroyUnit(unit, false);
    auto& bus = events::MainEventDispatcher::get_instance();
    if (hasNothingLeft(owner->tacticalInfo.get())) {
        factions::events::FactionMemberEvent destroyed(
            factions::events::FactionMemberEvent::EVENT_FACTION_MEMBER_DESTROYED, owner);
        bus.dispatchEvent(destroyed);
    }
    auto* faction = factions.getFactionForMember(*owner);
    if (!faction) return;
    const auto members = faction->get_members();
    // True only if every member has nothing left: one member with a single unit, or with units to
    // deploy, keeps the faction from being reported.
    if (std::all_of(members.begin(), members.end(),
                    [](const factions::FactionMember* m) { return hasNothingLeft(m->tacticalInfo.get()); })) {
        factions::events::FactionEvent destroyed(factions::events::FactionEvent::EVENT_FACTION_DESTROYED,
                                                 faction);
        bus.dispatchEvent(destroyed);
    }
}

} // namespace currentGame::tacticBattle
