/*
 * Carries a reached frame's label and movement to listeners, with the bone fixed at construction
 * and the armature derived from the target.
 */
#pragma once

#include "platform/Event.h"

#include <memory>
#include <string>

namespace zentho::skeletal {
class Armature;
class Bone;
} // namespace zentho::skeletal

namespace zentho::skeletal::events {

// A labelled movement frame (no bone) or bone keyframe (with its bone) was reached.
class FrameEvent : public platform::Event {
public:
    static constexpr const char* MOVEMENT_FRAME_EVENT = "movementFrameEvent";
    static constexpr const char* BONE_FRAME_EVENT = "boneFrameEvent";

    explicit FrameEvent(std::string type, bool cancelable = false, Bone* bone = nullptr)
        : platform::Event(std::move(type), false, cancelable), _bone(bone) {}

    std::string movementID;
    std::string frameLabel;
    Bone* bone() const { return _bone; }
    Armature* armature() const;

    // The bone goes through the constructor because it has no setter; the two strings are copied
    // afterwards. The target is not carried over.
    std::unique_ptr<platform::Event> clone() const override {
        auto copy = std::make_unique<FrameEvent>(type(), cancelable(), _bone);
        copy->movementID = movementID;
        copy->frameLabel = frameLabel;
        return copy;
    }

private:
    // Not owned: the event does not keep the bone alive.
    Bone* _bone;
};

} // namespace zentho::skeletal::events
