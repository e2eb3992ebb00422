/*
 * Feeds argument lists to LaunchOptions::parse and checks the fields it fills in and the error
 * text it leaves. Parsing reports failure through that text, not by throwing, so a good run is one
 * whose error is empty. The cases cover a full command line, inputs that must be refused and the
 * largest accepted frame number.
 */
#include "platform/LaunchOptions.h"

#include <gtest/gtest.h>

using platform::LaunchOptions;
using platform::ScriptedTap;

TEST(LaunchOptions, ReadsAScriptedHeadlessRun) {
    const auto o = LaunchOptions::parse({"--headless", "--frames", "90", "--until-state", "StateBoot",
                                         "--until-shown", "StateSelectDifficulty", "--trace-states", "--trace-fps", "--tap",
                                         "5:400,240", "--tap", "7:10.5,20", "--screenshot", "out.png",
                                         "--data-dir", "/tmp/x", "--crash-endpoint", "http://localhost/r"});
    EXPECT_TRUE(o.error.empty()) << o.error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 90);
    EXPECT_EQ(o.untilState, "StateBoot");
    EXPECT_EQ(o.untilShown, "StateSelectDifficulty");
    EXPECT_TRUE(o.traceStates);
    EXPECT_TRUE(o.traceFps);
    // A repeated --tap adds to the list in the order given; "7:10.5,20" is frame 7 at x 10.5, y
    // 20, so coordinates may be fractions while frames are whole.
    EXPECT_EQ(o.taps, (std::vector<ScriptedTap>{{5, {400, 240}}, {7, {10.5, 20}}}));
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.crashEndpoint, "http://localhost/r");
}

TEST(LaunchOptions, BadInputIsReportedNotGuessed) {
    // Wrapping to 32 bits would turn 4294967297 into 1, a frame number that looks valid, so a
    // check made after narrowing would miss it.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--frames", "0"},
        {"--until-shown"},
        {"--frames", "ten"},
        {"--tap", "5:400"},
        {"--tap", "0:1,1"},
        {"--tap", "3:nan,1"},
        {"--wat"},
        // Frames are counted in an int: past its range a number is refused, never wrapped.
        {"--frames", "2147483648"},
        {"--frames", "4294967297"},
        {"--frames", "99999999999999999999"},
        {"--tap", "2147483648:1,1"},
        {"--tap", "4294967297:1,1"},
    };
    for (const auto& args : bad)
        EXPECT_FALSE(LaunchOptions::parse(args).error.empty())
            << args[0] << " " << (args.size() > 1 ? args[1] : "");
}

// 2147483647 is the last value an int holds; one more is refused above.
TEST(LaunchOptions, TheLargestFrameNumbersAreTaken) {
    const auto o = LaunchOptions::parse({"--frames", "2147483647", "--tap", "2147483647:1,2"});
    EXPECT_TRUE(o.error.empty()) << o.error;
    EXPECT_EQ(o.frames, 2147483647);
    EXPECT_EQ(o.taps, (std::vector<ScriptedTap>{{2147483647, {1, 2}}}));
}
