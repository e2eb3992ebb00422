#include "app/FrameRateTrace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Frame {
    const char* screen;
    double wallMs;
    long long drawn;
};

// One line per screen left, its time counted from the end of its first frame; a screen of a single
// frame has no time of its own and is not traced.
TEST(FrameRateTrace, TracesEachScreenWhenItIsLeftAndTheLastOneAtTheEnd) {
    std::vector<std::string> lines;
    app::FrameRateTrace trace([&](const std::string& line) { lines.push_back(line); });
    const std::vector<Frame> frames = {
        {"StateBoot", 0, 1},    {"StateBoot", 20, 2},     {"StateBoot", 40, 3},
        {"StateBoot", 100, 3},  {"StateLoading", 110, 4}, {"StateMap", 120, 5},
        {"StateMap", 136.5, 6}, {"StateMap", 153, 7},     {"StateMap", 170, 7},
    };
    for (const auto& f : frames)
        trace.onFrame(f.screen, f.wallMs, f.drawn);
    trace.finish();
    trace.finish();
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Frame rate on StateBoot: 30 frames/s over 0.1 s (3 frames, 2 drawn, slowest 60 ms)",
                         "Frame rate on StateMap: 60 frames/s over 0.05 s (3 frames, 2 drawn, slowest 17 ms)",
                     }));
}

} // namespace
