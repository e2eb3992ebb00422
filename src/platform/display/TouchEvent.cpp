/*
 * Converts the touch's stage position into an object's own coordinates.
 */
#include "platform/display/TouchEvent.h"

#include "platform/display/DisplayObject.h"

namespace platform {

Point TouchEvent::getLocation(const DisplayObject& object) const {
    return object.globalToLocal(_global);
}

} // namespace platform
