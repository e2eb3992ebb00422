#pragma once

#include "platform/Event.h"

#include <string>

namespace currentGame::idle::events {

// An event of the human member's economy about one building or product.
class IdleEvent : public platform::Event {
public:
    static constexpr const char* EVENT_NEW_TRAINABLE = "IdleEvent::EVENT_NEW_TRAINABLE";
    static constexpr const char* EVENT_NEW_UNIT = "IdleEvent::EVENT_NEW_UNIT";
    static constexpr const char* EVENT_CAN_UPGRADE_INFRASTRUCTURE =
        "IdleEvent::EVENT_CAN_UPGRADE_INFRASTRUCTURE";
    static constexpr const char* EVENT_CAN_UPGRADE_FACTORY = "IdleEvent::EVENT_CAN_UPGRADE_FACTORY";
    static constexpr const char* EVENT_CAN_BUY_UNIT = "IdleEvent::EVENT_CAN_BUY_UNIT";
    static constexpr const char* EVENT_BUILDING_UPGRADED = "IdleEvent::EVENT_BUILDING_UPGRADED";

    IdleEvent(std::string type, std::string id) : Event(std::move(type)), id(std::move(id)) {}
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<IdleEvent>(*this); }

    std::string id; // catalogue id of the building or product
};

} // namespace currentGame::idle::events
