/*
 * Defines an event that carries only its type string and cannot be cancelled.
 */
#pragma once

#include "platform/Event.h"

#include <memory>
#include <string>

namespace zentho::skeletal::events {

// The armature's depth order was rebuilt.
class ArmatureEvent : public platform::Event {
public:
    static constexpr const char* Z_ORDER_UPDATED = "zOrderUpdated";

    explicit ArmatureEvent(std::string type) : platform::Event(std::move(type), false, false) {}

    // The type is enough for a full copy, as the class adds no fields.
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<ArmatureEvent>(type());
    }
};

} // namespace zentho::skeletal::events
