/*
 * Finds the sending armature by casting the event's target; other targets give null.
 */
#include "zentho/skeletal/events/FrameEvent.h"

#include "zentho/skeletal/Armature.h"

namespace zentho::skeletal::events {

Armature* FrameEvent::armature() const {
    return dynamic_cast<Armature*>(target());
}

} // namespace zentho::skeletal::events
