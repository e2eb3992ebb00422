#pragma once

#include "currentGame/events/ModelRefs.h"
#include "platform/Event.h"

#include <string>

namespace currentGame::events {

// A line of the campaign's message feed, spoken by a member.
class TextMessageEvent : public platform::Event {
public:
    static constexpr const char* EVENT_TEXT_MESSAGE = "TextMessageEvent::EVENT_TEXT_MESSAGE";

    TextMessageEvent(factions::FactionMember* from, std::string message);
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<TextMessageEvent>(*this);
    }

    double time; // wall-clock seconds since the epoch at construction
    std::string message;
    factions::FactionMember* from;
};

} // namespace currentGame::events
