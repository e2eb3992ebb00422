/*
 * Carries HUD requests that differ by type string, with an optional part and an optional extra
 * value. A sender picks one of the type constants, and a listener reads the two public fields
 * according to that type.
 */
#pragma once

#include "currentGame/ui/UIComponent.h"
#include "currentGame/ui/events/EventData.h"
#include "platform/Event.h"

#include <optional>

namespace currentGame::ui::events {

// A request to the HUD about its overlay, its buttons or the turn banner.
class GameUIEvent : public platform::Event {
public:
    static constexpr const char* ACTIVATE_OVERLAY = "GameUIEvent::ACTIVATE_OVERLAY";
    static constexpr const char* DEACTIVATE_OVERLAY = "GameUIEvent::DEACTIVATE_OVERLAY";
    static constexpr const char* ACTIVATE_ALL_BUTTONS = "GameUIEvent::ACTIVATE_ALL_BUTTONS";
    static constexpr const char* DEACTIVATE_ALL_BUTTONS = "GameUIEvent::DEACTIVATE_ALL_BUTTONS";
    static constexpr const char* ACTIVATE_BUTTON = "GameUIEvent::ACTIVATE_BUTTON";
    static constexpr const char* DEACTIVATE_BUTTON = "GameUIEvent::DEACTIVATE_BUTTON";
    static constexpr const char* SHOW_TURN_MESSAGE = "GameUIEvent::SHOW_TURN_MESSAGE";

    // The type is taken as given and not checked against the constants. Without a componentId the
    // event names no single part, which suits the requests about the overlay or all buttons.
    explicit GameUIEvent(std::string type, std::optional<UIComponent> componentId = std::nullopt,
                         bool bubbles = false, EventData data = {})
        : Event(std::move(type), bubbles), componentId(componentId), data(std::move(data)) {}
    // Copies through the concrete class, so the part and the data survive behind the base pointer.
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<GameUIEvent>(*this); }

    std::optional<UIComponent> componentId;
    EventData data;
};

} // namespace currentGame::ui::events
