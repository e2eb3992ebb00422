#pragma once

#include "currentGame/events/ModelRefs.h"
#include "platform/Event.h"

namespace currentGame::ui::events {

// An effect on one cell: the flank grades of an attack, a defence bonus, a heal, the damage number.
// The types carry the unit's prefix.
class SfxEvent : public platform::Event {
public:
    static constexpr const char* EVENT_ATTACK_BONUS_HIGH = "UnitEvent::EVENT_ATTACK_BONUS_HIGH";
    static constexpr const char* EVENT_ATTACK_BONUS_MEDIUM = "UnitEvent::EVENT_ATTACK_BONUS_MEDIUM";
    static constexpr const char* EVENT_ATTACK_BONUS_LOW = "UnitEvent::EVENT_ATTACK_BONUS_LOW";
    static constexpr const char* EVENT_ATTACK_NO_BONUS = "UnitEvent::EVENT_ATTACK_NO_BONUS";
    static constexpr const char* EVENT_DEFENSE_BONUS = "UnitEvent::EVENT_DEFENSE_BONUS";
    static constexpr const char* EVENT_HEAL_UNIT = "UnitEvent::EVENT_HEAL_UNIT";
    static constexpr const char* EVENT_DAMAGE_TAKEN = "UnitEvent::EVENT_DAMAGE_TAKEN";

    explicit SfxEvent(std::string type, graph::Center* targetNode = nullptr, double amount = 0,
                      bool bubbles = false)
        : Event(std::move(type), bubbles), targetNode(targetNode), amount(amount) {}
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<SfxEvent>(*this); }

    // The unit standing on the cell now; none on an empty cell or without a cell.
    mapElements::units::Unit* targetUnit() const;

    graph::Center* targetNode;
    double amount;
};

} // namespace currentGame::ui::events
