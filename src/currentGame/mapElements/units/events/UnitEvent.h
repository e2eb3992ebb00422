#pragma once

#include "platform/Event.h"

namespace currentGame::mapElements::units {
class Unit;
}

namespace currentGame::mapElements::units::events {

// A unit joins, is deployed, is withdrawn or has died; all travel on the event bus.
class UnitEvent : public platform::Event {
public:
    static constexpr const char* EVENT_ADD_UNIT = "UnitEvent::EVENT_ADD_UNIT";
    static constexpr const char* EVENT_DEPLOY_UNIT = "UnitEvent::EVENT_DEPLOY_UNIT";
    static constexpr const char* EVENT_UNIT_ADDED = "UnitEvent::EVENT_UNIT_ADDED";
    static constexpr const char* EVENT_WITHDRAW_UNIT = "UnitEvent::EVENT_WITHDRAW_UNIT";
    static constexpr const char* EVENT_UNIT_DEAD = "UnitEvent::EVENT_UNIT_DEAD";

    UnitEvent(std::string type, Unit* unit, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), unit(unit) {}
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<UnitEvent>(*this); }

    Unit* unit;
};

// Sent on the attacking unit's own dispatcher after each attack, counterattacks included.
class UnitAttackEvent : public UnitEvent {
public:
    static constexpr const char* EVENT_UNIT_ATTACK = "EVENT_UNIT_ATTACK";

    UnitAttackEvent(Unit* attacker, Unit* targetUnit)
        : UnitEvent(EVENT_UNIT_ATTACK, attacker), targetUnit(targetUnit) {}
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<UnitAttackEvent>(*this);
    }

    Unit* targetUnit;
};

} // namespace currentGame::mapElements::units::events
