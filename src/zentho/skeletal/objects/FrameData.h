#pragma once

#include "platform/display/Geometry.h"
#include "zentho/skeletal/objects/BoneTransform.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace zentho::skeletal::objects {

// One keyframe of a bone's track. The pose is an offset from the bind pose; the colour is absolute.
struct FrameData {
    BoneTransform node;
    platform::ColorTransform colorTransform;
    double duration = 0;
    // 0 linear, NaN holds the pose until the next keyframe, other values pick an easing curve.
    double tweenEasing = 0;
    std::int32_t tweenRotate = 0;
    // Negative hides the bone's display.
    std::int32_t displayIndex = 0;
    bool visible = true;
    std::string movement; // empty: none
    std::string event;
    std::string sound;
    std::string soundEffect;
};

} // namespace zentho::skeletal::objects
