/*
 * Places the tooltip beside a touch, fills in its labels and turns its four buttons into events
 * that open management tabs. All changes go through refresh: a touch that begins moves and fills
 * the tooltip, while a missing touch or province ends in hide. The shown province and its owner
 * are kept together, and the stored id decides whether a tap needs the labels filled again.
 */
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_MemberDetailTooltipController.h"

#include "app/DEF.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/provinces/Province.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "currentGame/tutorial/TutorialStepEvent.h"
#include "currentGame/ui/events/UIFlowEvent.h"
#include "platform/Trace.h"
#include "platform/display/TouchEvent.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace currentGame::states::controllers::stateStrategicMap {

using ui::events::UIFlowEvent;

StateStrategicMap_MemberDetailTooltipController::StateStrategicMap_MemberDetailTooltipController()
    : LayoutController(
          LAYOUT,
          {{"PlayerInfrastructureButton",
            [this](platform::Event&) { onButton(UIFlowEvent::EVENT_SHOW_INFRASTRUCTURE_TAB); }},
           {"PlayerFactoriesButton",
            [this](platform::Event&) { onButton(UIFlowEvent::EVENT_SHOW_FACTORY_TAB); }},
           {"PlayerTrainButton", [this](platform::Event&) { onButton(UIFlowEvent::EVENT_SHOW_TRAIN_TAB); }},
           {"PlayerArmyButton", [this](platform::Event&) { onButton(UIFlowEvent::EVENT_SHOW_ARMY_TAB); }}}) {}

// Asks for the tab first and for the tech tree second, both on the main bus, then calls refresh
// without a touch, which hides the tooltip.
void StateStrategicMap_MemberDetailTooltipController::onButton(const char* tabEvent) {
    auto& bus = events::MainEventDispatcher::get_instance();
    UIFlowEvent tab(tabEvent);
    bus.dispatchEvent(tab);
    UIFlowEvent techTree(UIFlowEvent::EVENT_SHOW_IDLE_TECH_TREE);
    bus.dispatchEvent(techTree);
    refresh(std::nullopt, nullptr);
}

void StateStrategicMap_MemberDetailTooltipController::hide() {
    if (_uiContainer) _uiContainer->setVisible(false);
    // With the id cleared, the next tap on the same province passes the equality check in refresh
    // and shows the tooltip again.
    _currentMember = nullptr;
    _currentId.reset();
}

void StateStrategicMap_MemberDetailTooltipController::refresh(const std::optional<std::string>& provinceId,
                                                              const platform::TouchEvent* event) {
    if (!event) {
        hide();
        return;
    }
    // The later phases of a touch change nothing, so the tooltip stays where the finger went down.
    if (event->phase() != platform::TouchPhase::BEGAN) return;
    _posX = event->global().x;
    _posY = event->global().y;
    // Done before the id is compared, so a second tap on the province already shown still moves
    // the tooltip.
    moveTo(_posX, _posY);
    if (!provinceId) {
        hide();
        return;
    }
    if (provinceId == _currentId) return;
    auto& provinces = provinces::ProvincesManager::get_instance();
    const auto* province = provinces.getProvinceById(*provinceId);
    if (_uiContainer) _uiContainer->setVisible(true);
    _currentMember = provinces.getOwner(*provinceId);
    _currentId = provinceId;
    // A province nobody holds names no owner.
    setLabel("MemberName", _currentMember ? _currentMember->name : std::string());
    // A province the manager does not know is shown by its id.
    setLabel("ProvinceName", province ? province->name : *provinceId);
    // Reached after a change of province, so repeated taps on the one shown do not send the step
    // again.
    if (tutorial::TutorialManager::get_instance().get_started()) {
        if (*provinceId == "P1")
            tutorial::TutorialStepEvent::send(tutorial::TutorialStepEvent::STEP_OPEN_CASTLE_POPUP);
        if (*provinceId == "P2")
            tutorial::TutorialStepEvent::send(tutorial::TutorialStepEvent::STEP_READY_TO_ATTACK_P2);
    }
}

void StateStrategicMap_MemberDetailTooltipController::setLabel(const char* name, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::TextField>(findChild(name)))
        label->setText(text);
    else
        platform::trace(_jsonPath + " has no text field \"" + name + "\"; the tooltip leaves it out");
}

// Tries right of and below the point first, then flips an axis that would overflow. With the
// offset of 10, a box 200 wide and a stage 1000 wide, a tap at x 900 gives left 910; its right
// edge, 1110, is outside, so left becomes 900 - 10 - 200 = 690.
void StateStrategicMap_MemberDetailTooltipController::moveTo(double x, double y) {
    if (!_uiContainer) return;
    const auto box = _uiContainer->getBounds(_uiContainer.get());
    // Measured from the view's own origin, because that is what setPosition places: content from
    // 20 to 200 counts as 200 wide, not 180.
    const double width = std::max(0.0, box.right()), height = std::max(0.0, box.bottom());
    constexpr double stageWidth = app::DEF::SCREEN_WIDTH, stageHeight = app::DEF::SCREEN_HEIGHT;
    double left = x + _offsetX, top = y + _offsetY;
    if (left + width > stageWidth) left = x - _offsetX - width;
    if (top + height > stageHeight) top = y - _offsetY - height;
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp
    // requires; a box larger than the stage ends up at 0.
    left = std::clamp(left, 0.0, std::max(0.0, stageWidth - width));
    top = std::clamp(top, 0.0, std::max(0.0, stageHeight - height));
    // The point is in stage coordinates; the view's parent may lie elsewhere.
    platform::Point at{left, top};
    if (const auto* parent = _uiContainer->parent()) at = parent->globalToLocal(at);
    _uiContainer->setPosition(at.x, at.y);
}

} // namespace currentGame::states::controllers::stateStrategicMap
