/*
 * Tells listeners which province was fought over, who took part and who won. The members are plain
 * pointers that the event does not own.
 */
#pragma once

#include "currentGame/events/ModelRefs.h"
#include "platform/Event.h"

#include <string>

namespace currentGame::ai::strategic {

// A simulated battle between two computer members is over.
class StrategicAttackEndedEvent : public platform::Event {
public:
    // Must keep the same text as the constant of this name in the campaign AIDirector.
    static constexpr const char* EVENT_STRATEGIC_ATTACK_ENDED = "AIDirector::EVENT_STRATEGIC_ATTACK_ENDED";

    StrategicAttackEndedEvent(std::string provinceId, factions::FactionMember* attacker,
                              factions::FactionMember* defender, factions::FactionMember* winner,
                              bool bubbles = false, bool cancelable = false)
        : Event(EVENT_STRATEGIC_ATTACK_ENDED, bubbles, cancelable), provinceId(std::move(provinceId)),
          attacker(attacker), defender(defender), winner(winner) {}
    // The copy points to the same three members, so they must outlive it too.
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<StrategicAttackEndedEvent>(*this);
    }

    std::string provinceId;
    factions::FactionMember* attacker;
    factions::FactionMember* defender;
    factions::FactionMember* winner;
};

} // namespace currentGame::ai::strategic
