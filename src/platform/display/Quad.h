#pragma once

#include "platform/display/DisplayObject.h"

#include <cstdint>

namespace platform {

// A solid rectangle of one colour (0xRRGGBB), its top left at the origin.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, std::uint32_t color = 0xffffff);
    void setSize(double width, double height) {
        setDrawn(_width, width);
        setDrawn(_height, height);
    }
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color) { setDrawn(_color, color); }
    void render(RenderTarget& target, const RenderState& parentState) override;

protected:
    Rectangle localContentBounds() const override { return {0, 0, _width, _height}; }
    double _width;
    double _height;
    std::uint32_t _color;
};

// Fills `out` with the four corners of `local` through `state`, tinted by `color` (0xRRGGBB).
void makeQuadVertices(Vertex out[4], const Rectangle& local, const RenderState& state, std::uint32_t color,
                      float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1);
extern const int kQuadIndices[6];

} // namespace platform
