#pragma once

#include "platform/display/RenderTarget.h"
#include "platform/display/Texture.h"

#include <cstdint>
#include <vector>

namespace platform {

// Quads cut out of one texture, drawn in one call: the scale-9 and scale-3 pictures.
class TextureSlices {
public:
    // `part` is in the texture's pixels (0,0 at its region's top left); `area` in local space.
    void add(const Texture& texture, const Rectangle& part, const Rectangle& area, const RenderState& state,
             std::uint32_t color);
    void draw(RenderTarget& target, const Texture& texture);

private:
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

// Splits a length into a fixed start, a stretched middle and a fixed end. When the length is
// shorter than both fixed parts they shrink in proportion and the middle vanishes.
struct Slices3 {
    double start, middle, end;
};
Slices3 splitLength(double length, double fixedStart, double fixedEnd);

} // namespace platform
