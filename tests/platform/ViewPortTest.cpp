#include "platform/ViewPort.h"

#include <gtest/gtest.h>

using platform::fitViewPort;
using platform::PixelRect;

TEST(ViewPort, LargestCentredStageRectangleForAnyWindow) {
    struct Case {
        int w, h;
        PixelRect expected;
    };
    const Case cases[] = {
        {800, 480, {0, 0, 800, 480}},  // the default window: the view port is the window
        {900, 480, {50, 0, 800, 480}}, // wider: bars left and right
        {960, 720, {0, 72, 960, 576}}, // taller: bars above and below
        {1920, 1080, {60, 0, 1800, 1080}},
        {400, 240, {0, 0, 400, 240}}, // smaller than the stage scales down
        {801, 481, {0, 0, 801, 481}}, // rounding keeps inside the window
        {1, 1000, {0, 499, 1, 1}},
        {0, 480, {0, 0, 0, 0}}, // no area: nothing to draw into
        {-5, -5, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const PixelRect r = fitViewPort(c.w, c.h, 800, 480);
        EXPECT_EQ(r, c.expected) << c.w << "x" << c.h;
        EXPECT_LE(r.x + r.width, std::max(c.w, 0));
        EXPECT_LE(r.y + r.height, std::max(c.h, 0));
    }
}
