/*
 * Gathers frame times for the current screen and hands one summary line to the sink when the
 * screen changes or the run finishes. The first frame of a screen only sets the baseline and is
 * not counted.
 */
#include "app/FrameRateTrace.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace app {

void FrameRateTrace::onFrame(const std::string& screen, double wallMs, long long drawnFrames) {
    if (screen != _screen) {
        report();
        _screen = screen;
        // A screen's time runs from the end of its first frame.
        _startMs = _lastMs = wallMs;
        _frames = 0;
        _slowestMs = 0;
        _drawnAtStart = _drawn = drawnFrames;
        return;
    }
    ++_frames;
    // With frames ending at 1000, 1016 and 1037 ms, two are counted over 37 ms: 54.1 frames/s,
    // slowest 21 ms.
    _slowestMs = std::max(_slowestMs, wallMs - _lastMs);
    _lastMs = wallMs;
    _drawn = drawnFrames;
}

void FrameRateTrace::finish() {
    report();
    // Without a name, a second finish() reports nothing.
    _screen.clear();
    _frames = 0;
}

void FrameRateTrace::report() {
    if (_screen.empty() || _frames == 0) return;
    const double seconds = (_lastMs - _startMs) / 1000.0;
    const auto rounded = [](double v, double scale) {
        return platform::formatDouble(std::round(v * scale) / scale);
    };
    _sink("Frame rate on " + _screen + ": " + rounded(seconds > 0 ? _frames / seconds : 0, 10) +
          " frames/s over " + rounded(seconds, 100) + " s (" + std::to_string(_frames) + " frames, " +
          std::to_string(_drawn - _drawnAtStart) + " drawn, slowest " +
          platform::formatDouble(std::round(_slowestMs)) + " ms)");
}

} // namespace app
