#pragma once

#include "platform/Event.h"
#include "platform/display/DisplayObjectContainer.h"

#include <memory>
#include <string>

namespace zentho::ui {

// A panel built from a layout file at once, its content moved so that its top-left corner is the
// panel's origin. Buttons inside it route nowhere.
class SimpleLayoutController {
public:
    explicit SimpleLayoutController(std::string jsonPath);
    SimpleLayoutController(const SimpleLayoutController&) = delete;
    SimpleLayoutController& operator=(const SimpleLayoutController&) = delete;
    ~SimpleLayoutController();

    const std::shared_ptr<platform::DisplayObjectContainer>& get_view() const { return _uiContainer; }
    // The first direct child of the view with that name, or null.
    platform::DisplayObjectPtr findChild(const std::string& name) const;
    void destroy();

private:
    void onTriggered(platform::Event& event);

    std::shared_ptr<platform::DisplayObjectContainer> _uiContainer;
};

} // namespace zentho::ui
