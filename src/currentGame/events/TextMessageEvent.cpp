/*
 * Stamps each feed message with the wall clock when it is built, so a clone keeps the original's
 * time.
 */
#include "currentGame/events/TextMessageEvent.h"

#include "platform/Services.h"

namespace currentGame::events {

TextMessageEvent::TextMessageEvent(factions::FactionMember* from, std::string message)
    : Event(EVENT_TEXT_MESSAGE), time(platform::Services::clock().wallSeconds()), message(std::move(message)),
      from(from) {}

} // namespace currentGame::events
