/*
 * Builds a view through the shared `uiBuilder` and hangs a single trigger listener on its root.
 * When a trigger arrives, `onTriggered` looks up the name of the event's target in
 * `_buttonCallbacks` and runs the handler found there. `init` has to run before `findChild` can
 * find anything in the view.
 */
#include "zentho/controller/LayoutController.h"

#include "platform/Trace.h"
#include "platform/ui/Button.h"

namespace zentho::controller {

std::shared_ptr<platform::LayoutLoader> LayoutController::uiBuilder;

LayoutController::LayoutController(std::string jsonPath, Callbacks buttonCallbacks)
    : _jsonPath(std::move(jsonPath)), _buttonCallbacks(std::move(buttonCallbacks)) {}

// The view is shared through `get_view()` and may outlive the controller, so the listener bound to
// `this` has to go first.
LayoutController::~LayoutController() {
    destroy();
}

void LayoutController::init() {
    // A repeated `init` takes the listener off the old view before that view is replaced.
    if (_uiContainer) destroy();
    if (uiBuilder) {
        _uiContainer = uiBuilder->load(_jsonPath);
    } else {
        platform::trace("LayoutController: no layout builder yet for " + _jsonPath + "; the view is empty");
        _uiContainer = std::make_shared<platform::Sprite>();
    }
    _uiContainer->addEventListener(platform::Button::TRIGGERED, this, &LayoutController::onTriggered);
}

platform::DisplayObjectPtr
LayoutController::findChild(const std::string& name,
                            const platform::DisplayObjectContainer* container) const {
    if (!container) container = _uiContainer.get();
    if (!container) return nullptr;
    for (const auto& child : container->children()) {
        if (child->name() == name) return child;
        // The test also keeps a null `inner` out of the recursion, where null would mean the whole
        // view and start the search over from the top.
        if (auto* inner = dynamic_cast<const platform::DisplayObjectContainer*>(child.get()))
            if (auto found = findChild(name, inner)) return found;
    }
    return nullptr;
}

void LayoutController::onTriggered(platform::Event& event) {
    const auto* target = dynamic_cast<const platform::DisplayObject*>(event.target());
    if (!target) return;
    auto it = _buttonCallbacks.find(target->name());
    if (it == _buttonCallbacks.end() || !it->second) return;
    // A copy, so a handler that replaces the callbacks does not pull the running one from under itself.
    auto handler = it->second;
    handler(event);
}

void LayoutController::destroy() {
    if (_uiContainer)
        _uiContainer->removeEventListener(platform::Button::TRIGGERED, this, &LayoutController::onTriggered);
}

} // namespace zentho::controller
