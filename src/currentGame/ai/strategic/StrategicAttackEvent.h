/*
 * Announces on the bus that an attack begins, naming the province and both sides. The campaign
 * AIDirector sends it and also listens for it, lowering its own attack flag.
 */
#pragma once

#include "currentGame/events/ModelRefs.h"
#include "platform/Event.h"

#include <string>

namespace currentGame::ai::strategic {

// A computer member starts its announced attack on a province.
class StrategicAttackEvent : public platform::Event {
public:
    // AIDirector subscribes with its own constant of the same text, so the two must stay equal.
    static constexpr const char* EVENT_STRATEGIC_ATTACK = "AIDirector::EVENT_STRATEGIC_ATTACK";

    StrategicAttackEvent(std::string provinceId, factions::FactionMember* attacker,
                         factions::FactionMember* defender, bool bubbles = false, bool cancelable = false)
        : Event(EVENT_STRATEGIC_ATTACK, bubbles, cancelable), provinceId(std::move(provinceId)),
          attacker(attacker), defender(defender) {}
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<StrategicAttackEvent>(*this);
    }

    std::string provinceId;
    factions::FactionMember* attacker;
    // Can be null if the province had no owner when the target was picked.
    factions::FactionMember* defender;
};

} // namespace currentGame::ai::strategic
