#pragma once

#include "platform/display/AtlasFile.h"

#include <cstdint>

namespace zentho::skeletal::textures {

// One region of an atlas picture: its rectangle, its own pivot and its position in the file.
struct SubTextureData : platform::Rectangle {
    double pivotX = 0;
    double pivotY = 0;
    std::int32_t tileId = 0;

    static SubTextureData of(const platform::AtlasRegion& region) {
        SubTextureData data;
        static_cast<platform::Rectangle&>(data) = region.rect;
        data.pivotX = region.pivotX;
        data.pivotY = region.pivotY;
        data.tileId = region.tileId;
        return data;
    }
};

} // namespace zentho::skeletal::textures
