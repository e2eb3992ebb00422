#pragma once

#include "platform/display/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// A tap (press and release) at a frame, in stage coordinates.
struct ScriptedTap {
    int frame = 0;
    Point point;
    bool operator==(const ScriptedTap&) const = default;
};

// The command line:
//   --headless              no display: dummy video and audio, software renderer, fixed frame steps;
//                           stops after 3600 frames unless --frames says otherwise
//   --frames N              stop after N frames
//   --until-state NAME      stop once the state NAME is current (at most --frames, else 3600 frames)
//   --until-shown NAME      stop once the state NAME is current and drawn fully faded in (same limit)
//   --trace-states          trace each state that becomes current, with the frame and the time
//   --trace-fps             trace the frame rate reached on each screen when it is left
//   --tap FRAME:X,Y         tap the stage at (X, Y) on frame FRAME (the first frame is 1); repeatable
//   --screenshot FILE.png   write the 800 x 480 stage as a PNG when the run stops
//   --data-dir DIR          keep the player's files in DIR
//   --crash-endpoint URL    post crash reports there (else TARNOVEL_CRASH_ENDPOINT)
struct LaunchOptions {
    bool headless = false;
    std::optional<int> frames;
    std::string untilState;
    std::string untilShown;
    bool traceStates = false;
    bool traceFps = false;
    std::vector<ScriptedTap> taps;
    std::string screenshot;
    std::string dataDir;
    std::string crashEndpoint;
    bool help = false;
    // Set when the command line cannot be read; the game prints it and stops.
    std::string error;

    static LaunchOptions parse(const std::vector<std::string>& args);
    static LaunchOptions parse(int argc, char** argv);
    static const char* usage();
};

} // namespace platform
