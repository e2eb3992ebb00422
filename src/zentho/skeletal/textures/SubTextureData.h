#pragma once

#include "platform/display/Geometry.h"

#include <cstdint>

namespace zentho::skeletal::textures {

// One region of an atlas picture: its rectangle, its own pivot and its position in the file.
struct SubTextureData : platform::Rectangle {
    double pivotX = 0;
    double pivotY = 0;
    std::int32_t tileId = 0;
};

} // namespace zentho::skeletal::textures
