#include "platform/display/Image.h"

namespace platform {

Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0, 0xffffff),
      _texture(std::move(texture)) {}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    setDrawn(_texture, texture);
    readjustSize();
}

void Image::readjustSize() {
    setDrawn(_width, _texture ? _texture->width() : 0.0);
    setDrawn(_height, _texture ? _texture->height() : 0.0);
}

void Image::render(RenderTarget& target, const RenderState& parentState) {
    if (!isRenderable() || !_texture) return;
    // A trimmed region is drawn where it sat in its untrimmed frame, scaled to the drawn size.
    Rectangle area{0, 0, _width, _height};
    const double fw = _texture->width(), fh = _texture->height();
    if (_texture->hasFrame() && fw > 0 && fh > 0) {
        const auto& f = _texture->frame();
        const auto& r = _texture->region();
        const double sx = _width / fw, sy = _height / fh;
        area = {-f.x * sx, -f.y * sy, r.width * sx, r.height * sy};
    }
    Vertex v[4];
    makeQuadVertices(v, area, childState(parentState), _color, static_cast<float>(_texture->u0()),
                     static_cast<float>(_texture->v0()), static_cast<float>(_texture->u1()),
                     static_cast<float>(_texture->v1()));
    target.drawTriangles(_texture->source().get(), v, 4, kQuadIndices, 6);
}

} // namespace platform
