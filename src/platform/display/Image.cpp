/*
 * Draws a texture region as one tinted quad, with makeVertices working out the corners and render
 * passing them on.
 */
#include "platform/display/Image.h"

namespace platform {

// The base is built before _texture, so the size is read before the pointer is moved away.
Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0, 0xffffff),
      _texture(std::move(texture)) {}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    // Pointers are compared, so the same texture raises no change here, yet a size set by hand is
    // still reset below.
    setDrawn(_texture, texture);
    readjustSize();
}

void Image::readjustSize() {
    setDrawn(_width, _texture ? _texture->width() : 0.0);
    setDrawn(_height, _texture ? _texture->height() : 0.0);
}

void Image::render(RenderTarget& target, const RenderState& parentState) {
    Vertex v[4];
    if (makeVertices(v, parentState)) target.drawQuads(_texture->source().get(), v, 1);
}

bool Image::makeVertices(Vertex out[4], const RenderState& parentState) const {
    if (!isRenderable() || !_texture) return false;
    // A trimmed region is drawn where it sat in its untrimmed frame, scaled to the drawn size.
    Rectangle area{0, 0, _width, _height};
    const double fw = _texture->width(), fh = _texture->height();
    if (_texture->hasFrame() && fw > 0 && fh > 0) {
        const auto& f = _texture->frame();
        const auto& r = _texture->region();
        const double sx = _width / fw, sy = _height / fh;
        // With a frame 100 wide at x -10, a region 60 wide and a drawn width of 200, sx is 2 and
        // the area starts at 20, 120 wide.
        area = {-f.x * sx, -f.y * sy, r.width * sx, r.height * sy};
    }
    const auto& uv = _texture->coordinates();
    makeQuadVertices(out, area, childState(parentState), _color, uv.u0, uv.v0, uv.u1, uv.v1);
    return true;
}

} // namespace platform
