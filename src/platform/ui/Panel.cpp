/*
 * Draws a background picture beneath a layout group's children and lets it catch touches. The
 * picture is kept outside the child list, so rendering sizes and draws it by hand before the group
 * draws its children. Rendering and hit testing share one box, measured from the group's bounds.
 */
#include "platform/ui/Panel.h"

#include "platform/display/Image.h"
#include "platform/ui/Scale9Image.h"

namespace platform {

void Panel::setBackgroundTexture(std::shared_ptr<Texture> texture) {
    _texture = std::move(texture);
    rebuildBackground();
}

void Panel::setBackgroundGrid(std::optional<Rectangle> grid) {
    _grid = grid;
    rebuildBackground();
}

// Texture and grid may be set in either order; without a texture the grid just waits.
void Panel::rebuildBackground() {
    if (!_texture) {
        _background.reset();
        return;
    }
    if (_grid)
        _background = std::make_shared<Scale9Image>(_texture, *_grid);
    else
        _background = std::make_shared<Image>(_texture);
}

Rectangle Panel::box() const {
    // Content reaching from (10, 10) to (110, 60) gives a box of 110 x 60 at the origin.
    const Rectangle b = getBounds(this);
    // The box starts at the origin, as a group's explicit size does.
    return {0, 0, std::max(0.0, b.right()), std::max(0.0, b.bottom())};
}

void Panel::render(RenderTarget& target, const RenderState& parentState) {
    if (!isRenderable()) return;
    // The layout has to be settled before the box is measured, or the background would get the old
    // size.
    validate();
    if (_background) {
        const Rectangle b = box();
        setDisplaySize(*_background, b.width, b.height);
        _background->render(target, childState(parentState));
    }
    LayoutGroup::render(target, parentState);
}

DisplayObjectPtr Panel::hitTest(const Point& local) {
    if (auto hit = LayoutGroup::hitTest(local)) return hit;
    if (!visible() || !touchable() || !_background) return nullptr;
    return box().contains(local.x, local.y) ? shared_from_this() : nullptr;
}

} // namespace platform
