/*
 * Carries a notification about a whole faction through a plain pointer it does not own, so the
 * faction must outlive the event and its clones.
 */
#pragma once

#include "currentGame/events/ModelRefs.h"
#include "platform/Event.h"

namespace currentGame::factions::events {

// An event about a whole faction.
class FactionEvent : public platform::Event {
public:
    static constexpr const char* EVENT_FACTION_DESTROYED = "FactionEvent::EVENT_FACTION_DESTROYED";

    FactionEvent(std::string type, Faction* faction) : Event(std::move(type)), faction(faction) {}
    // The clone points at the same faction.
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<FactionEvent>(*this); }

    Faction* faction;
};

} // namespace currentGame::factions::events
