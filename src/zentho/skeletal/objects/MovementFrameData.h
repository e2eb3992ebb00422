#pragma once

#include <string>

namespace zentho::skeletal::objects {

// One movement-level frame: may jump the whole armature to a movement or carry an event label.
struct MovementFrameData {
    double duration = 0;
    std::string movement; // empty: none
    std::string event;
    std::string sound;
    std::string soundEffect;

    void setValues(double duration_, std::string movement_, std::string event_, std::string sound_) {
        duration = duration_;
        movement = std::move(movement_);
        event = std::move(event_);
        sound = std::move(sound_);
    }
};

} // namespace zentho::skeletal::objects
