/*
 * Draws a texture in nine or three slices so that it can be resized with its middle part taking up
 * the stretch. The constructors force the cuts inside the texture's region, which lets rendering
 * use them unchecked. Each render pairs source cuts, in the picture's pixels, with destination
 * cuts for the drawn size, collects the slices and draws them together.
 */
#include "platform/ui/Scale9Image.h"

#include "platform/display/Texture.h"
#include "platform/ui/TextureSlices.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Keeps the centre cell inside the picture; an unreadable grid stretches the whole picture.
Rectangle clampGrid(const Rectangle& grid, const Texture* texture) {
    const double tw = texture ? texture->region().width : 0, th = texture ? texture->region().height : 0;
    if (!std::isfinite(grid.x) || !std::isfinite(grid.y) || !std::isfinite(grid.width) ||
        !std::isfinite(grid.height))
        return {0, 0, tw, th};
    const double left = std::clamp(grid.x, 0.0, tw), top = std::clamp(grid.y, 0.0, th);
    // The far edges are clamped from the near ones upwards, so the size never goes negative. In a
    // picture 100 wide, x = 80 with width 40 becomes 80 to 100, and x = -10 with width 30 becomes
    // 0 to 20.
    const double right = std::clamp(grid.right(), left, tw), bottom = std::clamp(grid.bottom(), top, th);
    return {left, top, right - left, bottom - top};
}
} // namespace

// The drawn size starts as the texture's own, or zero without one; a null texture is allowed and
// draws nothing.
Scale9Image::Scale9Image(std::shared_ptr<Texture> texture, Rectangle grid)
    : _texture(std::move(texture)), _grid(clampGrid(grid, _texture.get())),
      _width(_texture ? _texture->width() : 0), _height(_texture ? _texture->height() : 0) {}

void Scale9Image::setSize(double width, double height) {
    setDrawn(_width, width);
    setDrawn(_height, height);
}

void Scale9Image::render(RenderTarget& target, const RenderState& parentState) {
    if (!isRenderable() || !_texture) return;
    const double tw = _texture->region().width, th = _texture->region().height;
    // Four cut positions bound three columns. A picture 90 wide with a grid from 30 to 60 gives 0,
    // 30, 60 and 90, and so end columns of 30 each.
    const double srcX[4] = {0, _grid.x, _grid.right(), tw};
    const double srcY[4] = {0, _grid.y, _grid.bottom(), th};
    const Slices3 sx = splitLength(_width, _grid.x, tw - _grid.right());
    const Slices3 sy = splitLength(_height, _grid.y, th - _grid.bottom());
    // Neighbouring slices share a cut position, so each begins where the one before it ends.
    const double dstX[4] = {0, sx.start, sx.start + sx.middle, _width};
    const double dstY[4] = {0, sy.start, sy.start + sy.middle, _height};
    const RenderState state = childState(parentState);
    TextureSlices slices;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            slices.add(
                *_texture, {srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]},
                {dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]}, state, _color);
    slices.draw(target, *_texture);
}

Scale3Image::Scale3Image(std::shared_ptr<Texture> texture, double firstRegionSize, double secondRegionSize,
                         Direction direction)
    : _texture(std::move(texture)), _direction(direction), _width(_texture ? _texture->width() : 0),
      _height(_texture ? _texture->height() : 0) {
    // The same rule as the 3 x 3 grid: the stretched part stays inside the picture.
    const double along = !_texture                            ? 0
                         : direction == Direction::HORIZONTAL ? _texture->region().width
                                                              : _texture->region().height;
    // The first part is clamped before the second, which may take no more than what is left. Along
    // 100, sizes 80 and 50 become 80 and 20, with nothing left for the third part. An unreadable
    // first size counts as 0 and an unreadable second one takes all the rest, so two unreadable
    // sizes stretch the whole picture.
    _first = std::isfinite(firstRegionSize) ? std::clamp(firstRegionSize, 0.0, along) : 0;
    _second =
        std::isfinite(secondRegionSize) ? std::clamp(secondRegionSize, 0.0, along - _first) : along - _first;
}

void Scale3Image::setSize(double width, double height) {
    setDrawn(_width, width);
    setDrawn(_height, height);
}

void Scale3Image::render(RenderTarget& target, const RenderState& parentState) {
    if (!isRenderable() || !_texture) return;
    const bool horizontal = _direction == Direction::HORIZONTAL;
    const double tw = _texture->region().width, th = _texture->region().height;
    const double along = horizontal ? tw : th;
    const double src[4] = {0, _first, _first + _second, along};
    // The two fixed ends are the first part and what remains after the second: along 100 with
    // sizes 30 and 40, the ends are 30 and 30.
    const Slices3 s = splitLength(horizontal ? _width : _height, _first, along - _first - _second);
    const double dst[4] = {0, s.start, s.start + s.middle, horizontal ? _width : _height};
    const RenderState state = childState(parentState);
    TextureSlices slices;
    for (int i = 0; i < 3; ++i) {
        // The cuts run along one axis; across it each slice covers the full picture and the full
        // drawn size.
        if (horizontal)
            slices.add(*_texture, {src[i], 0, src[i + 1] - src[i], th},
                       {dst[i], 0, dst[i + 1] - dst[i], _height}, state, _color);
        else
            slices.add(*_texture, {0, src[i], tw, src[i + 1] - src[i]},
                       {0, dst[i], _width, dst[i + 1] - dst[i]}, state, _color);
    }
    slices.draw(target, *_texture);
}

} // namespace platform
