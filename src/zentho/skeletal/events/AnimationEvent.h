#pragma once

#include "platform/Event.h"

#include <memory>
#include <string>

namespace zentho::skeletal {
class Armature;
}

namespace zentho::skeletal::events {

// A change of movement, the start of a body, the end of a body played once, or a new loop cycle.
class AnimationEvent : public platform::Event {
public:
    static constexpr const char* MOVEMENT_CHANGE = "movementChange";
    static constexpr const char* START = "start";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* LOOP_COMPLETE = "loopComplete";

    explicit AnimationEvent(std::string type, bool cancelable = false)
        : platform::Event(std::move(type), false, cancelable) {}

    std::string movementID;
    std::string exMovementID; // for a movement change: empty for an armature's first movement

    // The armature that sent the event (its target); null before it is dispatched.
    Armature* armature() const;

    // Same class, type, flag and movement names; no target until it is dispatched.
    std::unique_ptr<platform::Event> clone() const override {
        auto copy = std::make_unique<AnimationEvent>(type(), cancelable());
        copy->movementID = movementID;
        copy->exMovementID = exMovementID;
        return copy;
    }
};

} // namespace zentho::skeletal::events
