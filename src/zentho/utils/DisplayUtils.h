#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"

#include <memory>

namespace zentho::utils {

class DisplayUtils {
public:
    // The origin of `a` in the space of `b` (through the stage); a new point every call.
    static platform::Point localToLocal(const platform::DisplayObject& a, const platform::DisplayObject& b);
    // Moves `target` to the origin of `a` expressed in the space of `b`.
    static void assignLocalToLocal(const platform::DisplayObject& a, const platform::DisplayObject& b,
                                   platform::DisplayObject& target);
    // An invisible (alpha 0.0001, not 0) touchable layer over the whole screen, drawn from the
    // asset manager's "blackBackground", that catches every touch. A missing texture is traced;
    // the layer still catches touches.
    static std::shared_ptr<platform::Image> createFullscreenTouchable();
};

} // namespace zentho::utils
