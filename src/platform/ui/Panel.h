#pragma once

#include "platform/ui/LayoutGroup.h"

#include <optional>

namespace platform {

class Texture;

// A layout group with a background picture stretched over its box under its children (cut in a
// 3 x 3 grid when one is given). The background is not a child: layouts never move it, and it
// catches the touches that fall on the panel between its children.
class Panel : public LayoutGroup {
public:
    void setBackgroundTexture(std::shared_ptr<Texture> texture);
    // The centre cell of the 3 x 3 cut, in the picture's pixels; none stretches it whole.
    void setBackgroundGrid(std::optional<Rectangle> grid);
    const std::shared_ptr<DisplayObject>& background() const { return _background; }

    void render(RenderTarget& target, const RenderState& parentState) override;
    DisplayObjectPtr hitTest(const Point& local) override;

private:
    void rebuildBackground();
    Rectangle box() const;

    std::shared_ptr<Texture> _texture;
    std::optional<Rectangle> _grid;
    std::shared_ptr<DisplayObject> _background;
};

} // namespace platform
