#pragma once

#include <functional>
#include <string>

namespace app {

// The frame rate a window reaches on each screen: told of every frame with the screen then current
// and the wall time, it traces one line when the screen changes and when the run ends:
//   "Frame rate on StateStrategicMap: 59.9 frames/s over 12.03 s (719 frames, 402 drawn, slowest 21 ms)"
class FrameRateTrace {
public:
    using Sink = std::function<void(const std::string&)>;
    explicit FrameRateTrace(Sink sink) : _sink(std::move(sink)) {}

    // A frame that ended at `wallMs` on `screen`; `drawnFrames` counts the frames drawn so far.
    void onFrame(const std::string& screen, double wallMs, long long drawnFrames);
    // Traces the screen still current.
    void finish();

private:
    void report();

    Sink _sink;
    std::string _screen;
    double _startMs = 0, _lastMs = 0, _slowestMs = 0;
    long long _frames = 0, _drawnAtStart = 0, _drawn = 0;
};

} // namespace app
