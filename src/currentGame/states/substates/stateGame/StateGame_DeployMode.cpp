/*
 * Runs deploy mode from init to destroy: zones are shown and most buttons switched off on entry,
 * and the zones are hidden again on the way out. Taps on empty cells lead to the deploy dialog,
 * and taps on units may withdraw them. Units and the rest of the interface are reached through
 * events on the main bus, where a listener also puts newly deployed units on the overlay. The
 * member read in init is used throughout, so init must run before the taps have an effect.
 */
#include "currentGame/states/substates/stateGame/StateGame_DeployMode.h"

#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/mapElements/MapElementsContainer.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/events/UnitEvent.h"
#include "currentGame/states/StateDeployUnit.h"
#include "currentGame/states/StateGame.h"
#include "currentGame/states/substates/stateGame/StateGame_Idle.h"
#include "currentGame/ui/events/GameUIEvent.h"
#include "graph/Center.h"

namespace currentGame::states::substates::stateGame {

using mapElements::units::events::UnitEvent;
using ui::UIComponent;
using ui::events::GameUIEvent;

namespace {
constexpr const char* TUTORIAL_ZONE = "PTutorial";

void sendUI(const char* type, std::optional<UIComponent> component = std::nullopt) {
    GameUIEvent event(type, component);
    events::MainEventDispatcher::get_instance().dispatchEvent(event);
}
} // namespace

void StateGame_DeployMode::init() {
    // Must come first, since showZones does nothing without a member.
    _factionMember = currentMember();
    showZones(true);
    // Everything goes off before the five permitted buttons come on; the other order would switch
    // them off again.
    sendUI(GameUIEvent::DEACTIVATE_ALL_BUTTONS);
    for (auto button :
         {UIComponent::BUTTON_PAUSE, UIComponent::BUTTON_DEPLOY_MODE, UIComponent::BUTTON_EXPLORE_MODE,
          UIComponent::BUTTON_CONFIG, UIComponent::BUTTON_SHOW_OBJECTIVES})
        sendUI(GameUIEvent::ACTIVATE_BUTTON, button);
    _listeners += events::MainEventDispatcher::get_instance().addEventListener(
        UnitEvent::EVENT_DEPLOY_UNIT, this, &StateGame_DeployMode::onDeployUnit);
}

void StateGame_DeployMode::onDeployUnit(UnitEvent& event) {
    auto* layer = _state->get_unitOverlay();
    if (!event.unit || !layer) return;
    layer->addChild(event.unit->shared_from_this());
    // The added unit lands on top of the others until the layer is sorted.
    layer->depthSort();
}

void StateGame_DeployMode::onClickOverEmptyCenter(graph::Center* cell) {
    if (!_factionMember || !_factionMember->tacticalInfo) return;
    if (!_factionMember->canDeployIn(cell->deployZone.value_or(""))) return;
    // Without a deploy point left the dialog could deploy nothing.
    if (_factionMember->tacticalInfo->deployPoints <= 0) return;
    _state->set_nextState(std::make_shared<StateDeployUnit>(cell));
    _state->set_exitForm(zentho::statelib::State::NEXT_WITHOUT_HIDE);
}

// Each test guards the withdrawal: a unit without an owner never equals the member's id, and a
// cell without a zone is refused. A zone shown for a building's objective does not count unless
// the member also owns a province of that name.
void StateGame_DeployMode::onClickOverOtherUnit(Unit* unit) {
    if (!_factionMember || !unit->deployed || !unit->canWithdraw) return;
    if (unit->get_owner() != std::optional<std::string>(_factionMember->id)) return;
    const graph::Center* cell = unit->get_positionNode();
    if (!cell || !cell->deployZone || !_factionMember->strategicInfo ||
        !_factionMember->strategicInfo->ownsProvince(*cell->deployZone))
        return;
    // The registry frees the unit while the withdrawal is announced.
    const auto keep = unit->shared_from_this();
    if (auto* layer = _state->get_unitOverlay()) layer->removeChild(unit);
    UnitEvent withdraw(UnitEvent::EVENT_WITHDRAW_UNIT, unit);
    events::MainEventDispatcher::get_instance().dispatchEvent(withdraw);
}

void StateGame_DeployMode::processClickOnDeployMode() {
    // The screen may drop its last reference to this sub-state while switching, yet destroy still
    // runs on it below.
    const auto self = shared_from_this();
    StateGame* state = _state;
    // Sent before the switch, so that buttons the next sub-state turns off in its init stay off,
    // as the idle one does with the next-unit button.
    sendUI(GameUIEvent::ACTIVATE_ALL_BUTTONS);
    if (auto previous = popSubState())
        state->restoreSubState(std::move(previous));
    else
        state->setSubState(std::make_shared<StateGame_Idle>(state));
    destroy();
}

void StateGame_DeployMode::destroy() {
    // Leaving by the button calls destroy directly, and the screen may call it as well; the flag
    // lets the zones and events be handled once.
    if (_destroyed) return;
    _destroyed = true;
    showZones(false);
    if (!_state->get_isTutorial()) sendUI(GameUIEvent::ACTIVATE_OVERLAY);
    _listeners.cancelAll();
}

// Collects zone names from the member's provinces, from the objectives of buildings that can
// deploy, and from the tutorial zone. The same walk serves showing and hiding, and the map is
// rendered once after all the changes.
void StateGame_DeployMode::showZones(bool visible) {
    if (!_factionMember || !_levelMap || !_levelMap->get_map()) return;
    auto& tiled = *_levelMap->get_map();
    if (_factionMember->strategicInfo)
        for (const auto& province : _factionMember->strategicInfo->get_provinces())
            tiled.changeDeployZoneVisibility(province, visible);
    if (_factionMember->tacticalInfo)
        for (const auto* building : _factionMember->tacticalInfo->get_buildings())
            if (building->canDeployUnits() && building->objectiveName)
                tiled.changeDeployZoneVisibility(*building->objectiveName, visible);
    tiled.changeDeployZoneVisibility(TUTORIAL_ZONE, visible);
    _levelMap->renderMap();
}

} // namespace currentGame::states::substates::stateGame
