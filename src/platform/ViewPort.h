#pragma once

namespace platform {

// A rectangle of the window in pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

// The largest rectangle of the stage's aspect that fits into a window of the given size, centred.
// A window with no area gives an empty rectangle.
PixelRect fitViewPort(int windowWidth, int windowHeight, int stageWidth, int stageHeight);

} // namespace platform
