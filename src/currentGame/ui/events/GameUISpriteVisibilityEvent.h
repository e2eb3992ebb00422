/*
 * Carries the settings for sliding a given display object in or out, with the object itself in
 * place of a HUD part's id. The type is fixed and the event is created as bubbling.
 */
#pragma once

#include "currentGame/ui/UIHideDirection.h"
#include "platform/Event.h"

#include <memory>
#include <optional>

namespace platform {
// The declaration is enough here, since a shared_ptr member can be held and copied while its class
// is incomplete.
class DisplayObject;
}

namespace currentGame::ui::events {

// Slides any display sprite in (visible) or out towards `hideDirection`, as the panel event does.
class GameUISpriteVisibilityEvent : public platform::Event {
public:
    static constexpr const char* CHANGE_SPRITE_VISIBILITY =
        "GameUISpriteVisibilityEvent::CHANGE_SPRITE_VISIBILITY";

    explicit GameUISpriteVisibilityEvent(bool visible = false,
                                         std::shared_ptr<platform::DisplayObject> sprite = {},
                                         std::optional<UIHideDirection> hideDirection = std::nullopt,
                                         double time = 1.5, double hidePercent = 0.8,
                                         bool disableMouse = true)
        : Event(CHANGE_SPRITE_VISIBILITY, true), visible(visible), sprite(std::move(sprite)),
          hideDirection(hideDirection), time(time), hidePercent(hidePercent), disableMouse(disableMouse) {}
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<GameUISpriteVisibilityEvent>(*this);
    }

    bool visible;
    // Shared ownership: the sprite stays alive as long as the event or a clone of it does. It is
    // null by default, so a reader has to test it.
    std::shared_ptr<platform::DisplayObject> sprite;
    std::optional<UIHideDirection> hideDirection;
    double time;
    double hidePercent;
    bool disableMouse;
};

} // namespace currentGame::ui::events
