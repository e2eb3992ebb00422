/*
 * Turns a rectangle, a render state and a colour into four vertices in stage space, shared by
 * plain quads and images.
 */
#include "platform/display/Quad.h"

namespace platform {

// Two triangles share the edge from top right (1) to bottom left (2); the numbers rely on the
// corner order makeQuadVertices writes.
const int kQuadIndices[6] = {0, 1, 2, 1, 3, 2};

namespace {
// A channel rounded half away from zero and held to 0..255 (NaN gives 0), without a library call
// for every channel of every picture drawn: the whole part, plus one from a half up.
std::uint8_t toByte(double v) {
    // Written as a negated comparison so that NaN is caught along with zero and negative values.
    if (!(v > 0)) return 0;
    // Must come before the cast, since converting a double too large for int is undefined.
    if (v >= 255) return 255;
    const int whole = static_cast<int>(v);
    return static_cast<std::uint8_t>(whole + (v - whole >= 0.5 ? 1 : 0));
}
std::uint8_t channel(double value, double multiplier, double offset) {
    return toByte(value * multiplier + offset);
}
} // namespace

void makeQuadVertices(Vertex out[4], const Rectangle& local, const RenderState& state, std::uint32_t color,
                      float u0, float v0, float u1, float v1) {
    const auto& ct = state.color;
    // The colour transform works in 0..255 units: a channel of 128 with multiplier 0.5 and offset
    // 10 gives 74.
    const std::uint8_t r = channel((color >> 16) & 0xff, ct.redMultiplier, ct.redOffset);
    const std::uint8_t g = channel((color >> 8) & 0xff, ct.greenMultiplier, ct.greenOffset);
    const std::uint8_t b = channel(color & 0xff, ct.blueMultiplier, ct.blueOffset);
    // The packed colour has no alpha, so opacity comes from the state alone, scaled to 255 first
    // to match the offset's units.
    const std::uint8_t a = channel(255.0 * state.alpha, ct.alphaMultiplier, ct.alphaOffset);
    const Point p[4] = {state.matrix.transformPoint(local.left(), local.top()),
                        state.matrix.transformPoint(local.right(), local.top()),
                        state.matrix.transformPoint(local.left(), local.bottom()),
                        state.matrix.transformPoint(local.right(), local.bottom())};
    const float us[4] = {u0, u1, u0, u1};
    const float vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i)
        out[i] = Vertex{static_cast<float>(p[i].x), static_cast<float>(p[i].y), r, g, b, a, us[i], vs[i]};
}

Quad::Quad(double width, double height, std::uint32_t color)
    : _width(width), _height(height), _color(color) {}

void Quad::render(RenderTarget& target, const RenderState& parentState) {
    if (!isRenderable()) return;
    Vertex v[4];
    makeQuadVertices(v, localContentBounds(), childState(parentState), _color);
    target.drawQuads(nullptr, v, 1);
}

} // namespace platform
