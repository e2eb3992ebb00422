/*
 * Carries a notification about one campaign member, with the type string saying what happened. The
 * event does not own the member, so the member must stay alive while the event or a clone of it is
 * in use.
 */
#pragma once

#include "currentGame/events/ModelRefs.h"
#include "platform/Event.h"

namespace currentGame::events {

// An event about one member of the campaign.
class PlayerEvent : public platform::Event {
public:
    static constexpr const char* STRATEGIC_RESOURCES_CHANGED = "PlayerEvent::STRATEGIC_RESOURCES_CHANGED";
    static constexpr const char* UNITS_CHANGED = "PlayerEvent::UNITS_CHANGED";
    static constexpr const char* PAUSE_UI = "PlayerEvent::PAUSE_UI";
    static constexpr const char* RESUME_UI = "PlayerEvent::RESUME_UI";

    PlayerEvent(std::string type, factions::FactionMember* player) : Event(std::move(type)), player(player) {}
    // Copies the pointer, so the clone refers to the same member.
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<PlayerEvent>(*this); }

    factions::FactionMember* player;
};

} // namespace currentGame::events
