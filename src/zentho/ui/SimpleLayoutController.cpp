/*
 * Loads a panel's view through the builder that LayoutController shares, shifts its content to the
 * origin and listens for button triggers until it is destroyed.
 */
#include "zentho/ui/SimpleLayoutController.h"

#include "platform/Trace.h"
#include "platform/ui/Button.h"
#include "zentho/controller/LayoutController.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zentho::ui {

SimpleLayoutController::SimpleLayoutController(std::string jsonPath) {
    const auto& builder = controller::LayoutController::uiBuilder;
    if (builder) {
        _uiContainer = builder->load(jsonPath);
    } else {
        platform::trace("SimpleLayoutController: no layout builder yet for " + jsonPath +
                        "; the view is empty");
        _uiContainer = std::make_shared<platform::Sprite>();
    }
    // Trim the leading space: the smallest left and top of the children's bounds become 0.
    double left = std::numeric_limits<double>::infinity(), top = left;
    // Bounds are taken in the container's own space, so where the panel itself stands does not
    // matter. Children with left edges at 30 and 50 give left = 30 and end at 0 and 20.
    for (const auto& child : _uiContainer->children()) {
        const auto b = child->getBounds(_uiContainer.get());
        left = std::min(left, b.x);
        top = std::min(top, b.y);
    }
    // Without children both values stay infinite, and nothing is moved.
    if (std::isfinite(left) && std::isfinite(top))
        for (const auto& child : _uiContainer->children())
            child->setPosition(child->x() - left, child->y() - top);
    _uiContainer->addEventListener(platform::Button::TRIGGERED, this, &SimpleLayoutController::onTriggered);
}

SimpleLayoutController::~SimpleLayoutController() {
    destroy();
}

platform::DisplayObjectPtr SimpleLayoutController::findChild(const std::string& name) const {
    return _uiContainer ? _uiContainer->getChildByName(name) : nullptr;
}

void SimpleLayoutController::destroy() {
    // The view is kept, so findChild still works afterwards. The destructor comes through here
    // again after an explicit destroy.
    if (_uiContainer)
        _uiContainer->removeEventListener(platform::Button::TRIGGERED, this,
                                          &SimpleLayoutController::onTriggered);
}

void SimpleLayoutController::onTriggered(platform::Event&) {}

} // namespace zentho::ui
