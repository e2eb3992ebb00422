/*
 * Fills a dialog with the unit types the current member can still bring onto one cell, and turns
 * the confirmed pick into a unit announced on the battle's bus. The member and the list are set up
 * in `init`; a change of the list selection stores the picked id, which OK later hands to
 * `deploy`. Stock and deploy points are read from the member's tactical info each time they are
 * needed, so the checks in `deploy` see the values of that moment. OK and Cancel share one closing
 * flag, so the first of them decides.
 */
#include "currentGame/states/StateDeployUnit.h"

#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/mapElements/units/events/UnitEvent.h"
#include "currentGame/turns/TurnManager.h"
#include "platform/Trace.h"
#include "platform/text/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"

#include <nlohmann/json.hpp>

namespace currentGame::states {

using mapElements::units::UnitFactory;
using mapElements::units::events::UnitEvent;

// Only the cell is stored here; the member whose turn it is and its list are read in `init`, when
// the dialog opens.
StateDeployUnit::StateDeployUnit(graph::Center* deployCenter)
    : LayoutState(LAYOUT, {{"OkButton", [this](platform::Event& e) { onOk(e); }},
                           {"CancelButton", [this](platform::Event& e) { onCancel(e); }}}),
      _deployCenter(deployCenter) {}

void StateDeployUnit::init(std::shared_ptr<platform::DisplayObjectContainer> container) {
    LayoutState::init(std::move(container));
    _itemListContainer = std::dynamic_pointer_cast<platform::List>(findChild("AvailableUnitsContainer"));
    _unitName = std::dynamic_pointer_cast<platform::TextField>(findChild("UnitName"));
    _okButton = std::dynamic_pointer_cast<platform::Button>(findChild("OkButton"));
    if (!_itemListContainer || !_unitName || !_okButton || !findChild("CancelButton"))
        platform::trace(
            std::string(LAYOUT) +
            ": needs the list \"AvailableUnitsContainer\", the text field \"UnitName\" and the buttons "
            "\"OkButton\" and \"CancelButton\"; the dialog works without the missing ones");
    // Nothing is picked yet, so OK stays off until `onListChanged` sees a selection while deploy
    // points are left.
    if (_okButton) _okButton->setEnabled(false);
    // Must come before `populateUnitList`, which takes both the types and their counts from this
    // member.
    _factionMember = turns::TurnManager::get_instance().get_currentMember();
    populateUnitList();
    if (_itemListContainer)
        _listListener += _itemListContainer->addEventListener(platform::List::CHANGE, this,
                                                              &StateDeployUnit::onListChanged);
}

// A missing member, missing tactical info and an unlisted type all count as 0, so callers need
// only one test for "none left".
int StateDeployUnit::battleCount(const std::string& unitId) const {
    if (!_factionMember || !_factionMember->tacticalInfo) return 0;
    const auto& counts = _factionMember->tacticalInfo->deployableUnits;
    auto it = counts.find(unitId);
    return it == counts.end() ? 0 : it->second;
}

bool StateDeployUnit::hasDeployPoints() const {
    return _factionMember && _factionMember->tacticalInfo && _factionMember->tacticalInfo->deployPoints > 0;
}

// The types come from the strategic info, their counts from the tactical info of this battle. A
// type known to the campaign but used up here is therefore skipped, while one with 3 left gets the
// label "x3".
void StateDeployUnit::populateUnitList() {
    std::vector<nlohmann::json> items;
    if (_factionMember && _factionMember->strategicInfo) {
        auto& factory = UnitFactory::get_instance();
        for (const auto& id : _factionMember->strategicInfo->get_deployableUnits()) {
            const int count = battleCount(id);
            if (count <= 0) continue;
            const auto* prototype = factory.getPrototypeFor(id);
            // The prototype answers for the whole type, so no unit has to be created just to ask
            // whether it may stand on the cell.
            if (!prototype || !prototype->canDeployIn(_deployCenter)) continue;
            items.push_back({{"id", id}, {"label", "x" + std::to_string(count)}, {"icon", id}});
        }
    }
    if (!_itemListContainer) return;
    _itemListContainer->setSelectable(true);
    _itemListContainer->setElasticEdges(true);
    _itemListContainer->setHideBackgroundWhenEmpty(true);
    _itemListContainer->setDataProvider(std::move(items));
}

void StateDeployUnit::onListChanged(platform::Event&) {
    const nlohmann::json* item = _itemListContainer ? _itemListContainer->selectedItem() : nullptr;
    if (!item) return;
    // The row's "id" is the one `populateUnitList` wrote; an empty result would make `onOk` do
    // nothing.
    _selectedId = item->value("id", std::string());
    // Without deploy points left nothing could be deployed: the pick shows its name only.
    if (_okButton && hasDeployPoints()) _okButton->setEnabled(true);
    updateStats();
}

void StateDeployUnit::updateStats() {
    const auto* prototype = UnitFactory::get_instance().getPrototypeFor(_selectedId);
    if (_unitName && prototype) _unitName->setText(prototype->unitName);
}

void StateDeployUnit::onOk(platform::Event&) {
    if (_closing || _selectedId.empty()) return;
    // Set before `deploy`, because the event sent there runs other code, and a second OK or Cancel
    // arriving meanwhile must not act.
    _closing = true;
    deploy();
    // The dialog closes even when `deploy` refused, so a refusal leaves only a trace.
    set_exitForm(PREVIOUS);
}

void StateDeployUnit::deploy() {
    // Deploy points and the battle stock never go below 0, whatever enabled the button.
    if (!_deployCenter || !hasDeployPoints() || battleCount(_selectedId) <= 0) {
        platform::trace("StateDeployUnit: no deploy point or no \"" + _selectedId +
                        "\" left; nothing is deployed");
        return;
    }
    auto unit = UnitFactory::get_instance().createUnitById(_selectedId);
    if (!unit) return; // traced by the factory
    // Cell and owner are set before the event goes out, so its listeners receive a unit that
    // already knows where it stands and whose it is.
    unit->set_positionNode(_deployCenter);
    unit->set_owner(_factionMember->id);
    UnitEvent event(UnitEvent::EVENT_DEPLOY_UNIT, unit.get());
    // A listener that wants the unit must take shared ownership during this call, since the count
    // is checked right after it. Neither the points nor the stock are lowered in this method.
    events::MainEventDispatcher::get_instance().dispatchEvent(event);
    // The battle's registry keeps the unit; without one it must not stay on the cell once freed.
    if (unit.use_count() == 1) {
        platform::trace("StateDeployUnit: no battle took the deployed \"" + _selectedId + "\"");
        unit->destroy();
    }
}

void StateDeployUnit::onCancel(platform::Event&) {
    if (_closing) return;
    _closing = true;
    set_exitForm(PREVIOUS);
}

void StateDeployUnit::destroy() {
    LayoutState::destroy();
    _listListener.cancelAll();
}

} // namespace currentGame::states
