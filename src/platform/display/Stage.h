#pragma once

#include "platform/display/DisplayObjectContainer.h"

#include <cstdint>

namespace platform {

// The top of the display tree: a fixed logical size whatever the window's size, and the colour the
// frame is cleared with. Keyboard events are dispatched here; touches that hit nothing land here too.
class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height) : _width(width), _height(height) {}
    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    // 0xRRGGBB
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color) { setDrawn(_color, color); }

    // The hit object under a stage point, or the stage itself when nothing touchable is there.
    DisplayObjectPtr hitTestStage(const Point& point);

private:
    int _width;
    int _height;
    std::uint32_t _color = 0x000000;
};

} // namespace platform
