/*
 * Carries the settings for sliding one HUD panel in or out. The type is fixed and the event is
 * created as bubbling, so a listener on an ancestor of the dispatching object can receive it.
 */
#pragma once

#include "currentGame/ui/UIComponent.h"
#include "currentGame/ui/UIHideDirection.h"
#include "platform/Event.h"

#include <optional>

namespace currentGame::ui::events {

// Slides a HUD panel in (visible) or out towards `hideDirection`, by `hidePercent` of its size.
class GameUIPanelVisibilityEvent : public platform::Event {
public:
    static constexpr const char* CHANGE_PANEL_VISIBILITY =
        "GameUIPanelVisibilityEvent::CHANGE_PANEL_VISIBILITY";

    // The defaults describe hiding, over 1.5 seconds. The panel and the direction may both be
    // missing, so a reader has to test them before use.
    explicit GameUIPanelVisibilityEvent(bool visible = false,
                                        std::optional<UIComponent> componentId = std::nullopt,
                                        std::optional<UIHideDirection> hideDirection = std::nullopt,
                                        double time = 1.5, double hidePercent = 0.8, bool disableMouse = true)
        : Event(CHANGE_PANEL_VISIBILITY, true), visible(visible), componentId(componentId),
          hideDirection(hideDirection), time(time), hidePercent(hidePercent), disableMouse(disableMouse) {}
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<GameUIPanelVisibilityEvent>(*this);
    }

    bool visible;
    std::optional<UIComponent> componentId;
    std::optional<UIHideDirection> hideDirection;
    double time;
    // A fraction of 1, not a number out of 100: the default 0.8 means 80 percent.
    double hidePercent;
    bool disableMouse;
};

} // namespace currentGame::ui::events
