#pragma once

#include "platform/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/ui/LayoutLoader.h"

#include <tsl/ordered_map.h>

#include <functional>
#include <memory>
#include <string>

namespace zentho::controller {

// Owns the view built from one layout file and routes each button's "triggered" event, by the
// button's name, to a handler.
class LayoutController {
public:
    using Callback = std::function<void(platform::Event&)>;
    using Callbacks = tsl::ordered_map<std::string, Callback>;

    // The one layout builder every controller shares; made by the loading state once the asset
    // manager can resolve texture names.
    static std::shared_ptr<platform::LayoutLoader> uiBuilder;

    LayoutController(std::string jsonPath, Callbacks buttonCallbacks);
    LayoutController(const LayoutController&) = delete;
    LayoutController& operator=(const LayoutController&) = delete;
    virtual ~LayoutController();

    // Builds the view (an empty one, traced, when no builder exists yet).
    void init();
    const std::shared_ptr<platform::DisplayObjectContainer>& get_view() const { return _uiContainer; }
    // The first descendant of that name in depth-first order (a child before its own children,
    // those before the next sibling), or null. `container` null means the view.
    platform::DisplayObjectPtr findChild(const std::string& name,
                                         const platform::DisplayObjectContainer* container = nullptr) const;
    void onTriggered(platform::Event& event);
    // Stops listening to triggers.
    void destroy();

    const std::string& jsonPath() const { return _jsonPath; }

protected:
    std::string _jsonPath;
    Callbacks _buttonCallbacks;
    std::shared_ptr<platform::DisplayObjectContainer> _uiContainer;
};

} // namespace zentho::controller
