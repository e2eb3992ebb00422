/*
 * Six type strings share one class, so a listener tells a battle outcome from a change of the
 * attack permission by the type alone and finds the member concerned in the same field each time.
 */
#pragma once

#include "currentGame/events/ModelRefs.h"
#include "platform/Event.h"

namespace currentGame::factions::events {

// An event about one faction member: battle outcomes and the campaign's attack permission.
class FactionMemberEvent : public platform::Event {
public:
    static constexpr const char* EVENT_FACTION_MEMBER_DESTROYED =
        "FactionMemberEvent::EVENT_FACTION_MEMBER_DESTROYED";
    static constexpr const char* EVENT_FACTION_MEMBER_WON = "FactionMemberEvent::EVENT_FACTION_MEMBER_WON";
    static constexpr const char* EVENT_FACTION_MEMBER_LOSE = "FactionMemberEvent::EVENT_FACTION_MEMBER_LOSE";
    static constexpr const char* EVENT_FACTION_MEMBER_WON_ALL_PROVINCES =
        "FactionMemberEvent::EVENT_FACTION_MEMBER_WON_ALL_PROVINCES";
    static constexpr const char* EVENT_FACTION_MEMBER_CAN_ATTACK =
        "FactionMemberEvent::EVENT_FACTION_MEMBER_CAN_ATTACK";
    static constexpr const char* EVENT_FACTION_MEMBER_CANNOT_ATTACK =
        "FactionMemberEvent::EVENT_FACTION_MEMBER_CANNOT_ATTACK";

    FactionMemberEvent(std::string type, FactionMember* member) : Event(std::move(type)), member(member) {}
    // Copies through the concrete type, so a copy held as a platform::Event still carries the
    // member pointer.
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<FactionMemberEvent>(*this);
    }

    // Borrowed: neither the event nor its clones keep the member alive.
    FactionMember* member;
};

} // namespace currentGame::factions::events
