/*
 * Scales the stage by the tighter of the two window ratios and centres the result.
 */
#include "platform/ViewPort.h"

#include <algorithm>
#include <cmath>

namespace platform {

PixelRect fitViewPort(int windowWidth, int windowHeight, int stageWidth, int stageHeight) {
    if (windowWidth <= 0 || windowHeight <= 0 || stageWidth <= 0 || stageHeight <= 0) return {};
    // An 800x600 stage in a 1920x1080 window: min(2.4, 1.8) = 1.8, giving 1440x1080 at x 240, y 0.
    const double scale = std::min(static_cast<double>(windowWidth) / stageWidth,
                                  static_cast<double>(windowHeight) / stageHeight);
    const int width = std::clamp(static_cast<int>(std::lround(stageWidth * scale)), 0, windowWidth);
    const int height = std::clamp(static_cast<int>(std::lround(stageHeight * scale)), 0, windowHeight);
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

} // namespace platform
