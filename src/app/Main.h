#pragma once

#include "app/FrameRateTrace.h"
#include "platform/Application.h"
#include "platform/CrashReporter.h"
#include "platform/EventDispatcher.h"
#include "platform/LaunchOptions.h"
#include "zentho/statelib/State.h"

#include <memory>
#include <string>

namespace app {

// The entry object: installs the crash reporter, opens the window with GameRoot as the root of the
// display tree on the fixed 800 x 480 stage, and fits the stage into the window on every resize.
class Main {
public:
    explicit Main(platform::LaunchOptions options);
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;
    ~Main();

    void start();
    void onResize(platform::Event& event);
    // Runs the frame loop until the window closes or the scripted run ends; the process exit code.
    int run();

    static Main* instance;
    static std::unique_ptr<platform::CrashReporter> _crashReporter;
    std::unique_ptr<platform::Application> _gpuDisplay;

private:
    static zentho::statelib::StatePtr currentState();
    // "frame N, begun at T0 ms, at T1 ms" in wall time since the display was made, for timings.
    std::string frameAndTime() const;
    void traceStateChange();
    void fitViewPort(int windowWidth, int windowHeight);

    platform::LaunchOptions _options;
    platform::Subscriptions _subscriptions;
    std::string _tracedState;
    std::unique_ptr<FrameRateTrace> _frameRate;
};

} // namespace app
