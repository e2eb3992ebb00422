/*
 * Carries a text and its display time to the HUD under one fixed event type.
 */
#pragma once

#include "currentGame/ui/events/EventData.h"
#include "platform/Event.h"

#include <string>

namespace currentGame::ui::events {

// A centred message on the HUD, shown for `time` seconds.
class GameUIMessageEvent : public platform::Event {
public:
    static constexpr const char* SHOW_MESSAGE = "GameUIMessageEvent::SHOW_MESSAGE";

    // The type is not a parameter, so a listener for SHOW_MESSAGE can rely on these fields. The
    // time is in seconds: 0.7 is 700 ms.
    explicit GameUIMessageEvent(std::string message, double time = 0.7, bool bubbles = false,
                                EventData data = {})
        : Event(SHOW_MESSAGE, bubbles), message(std::move(message)), time(time), data(std::move(data)) {}
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<GameUIMessageEvent>(*this);
    }

    std::string message;
    double time;
    EventData data;
};

} // namespace currentGame::ui::events
