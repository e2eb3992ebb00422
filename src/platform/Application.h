#pragma once

#include "platform/EventDispatcher.h"
#include "platform/FrameClock.h"
#include "platform/LaunchOptions.h"
#include "platform/ViewPort.h"
#include "platform/display/Stage.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform {

class CrashReporter;
class GpuRenderer;
class ManualClock;
class TouchProcessor;

// The window, the GPU renderer, the frame loop and the input of one run. The stage keeps its
// logical size; only the view port follows the window.
class Application : public EventDispatcher {
public:
    static constexpr const char* ROOT_CREATED = "rootCreated";

    struct Config {
        std::string title = "Tarnovel";
        int stageWidth = 800;
        int stageHeight = 480;
        int framesPerSecond = 60;
        // No display: dummy video and audio, the software renderer and fixed frame steps on a
        // hand-driven clock, so a run gives the same pictures every time.
        bool headless = false;
        // The window and its renderer are made once the root is set (after ROOT_CREATED), so
        // that the game's start-up runs before the slow part of opening a window, not after it.
        bool windowAfterRoot = false;
    };

    explicit Application(Config config);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application() override;

    // False when SDL, the window or the renderer could not be made; `error` says why.
    bool ok() const { return _sdlStarted && _error.empty(); }
    const std::string& error() const { return _error; }

    // Adds the root to the stage and announces ROOT_CREATED.
    void setRoot(std::shared_ptr<DisplayObject> root);
    const std::shared_ptr<DisplayObject>& root() const { return _root; }
    Stage& stage() { return *_stage; }
    FrameClock& frameClock() { return _frameClock; }

    void setViewPort(const PixelRect& viewPort) {
        if (!(viewPort == _viewPort)) _redraw = true;
        _viewPort = viewPort;
    }
    const PixelRect& viewPort() const { return _viewPort; }
    // The window's drawable size in pixels.
    PixelRect windowRect() const;

    void setCrashReporter(CrashReporter* reporter) { _crashReporter = reporter; }
    // Checked after every frame; the run stops when it answers true.
    void setStopCondition(std::function<bool()> condition) { _stopCondition = std::move(condition); }
    // Called after every frame, before the stop condition.
    void setFrameObserver(std::function<void()> observer) { _frameObserver = std::move(observer); }

    // Runs frames until the window closes or the script's frames are done (a headless run or one
    // with a stop condition: at most 3600 frames unless the script says). Returns the process exit
    // code: 0; 1 when the screenshot cannot be written; 3 when a stop condition was given and never met.
    int run(const LaunchOptions& script);
    // Runs exactly one frame (events, tweens, frame clients, and the drawing when anything drawn
    // changed or the window needs it).
    void runFrame();
    std::uint64_t frameCount() const { return _frame; }
    // Frames that were drawn and presented.
    std::uint64_t drawnFrames() const { return _drawnFrames; }
    // Wall time since the application was made, in ms (headless runs too), and that time when
    // the last frame began.
    double wallMs() const;
    double frameStartedMs() const { return _frameStartedMs; }
    bool quitRequested() const { return _quit; }

    // Draws the stage at its logical size and writes it as a PNG.
    bool saveScreenshot(const std::filesystem::path& file);

    // Window pixels to stage coordinates through the view port.
    Point windowToStage(double x, double y) const;

private:
    void openWindow();
    void pollEvents();
    void handleEvent(const SDL_Event& event);
    void setActive(bool active);
    void render();
    void guarded(const char* where, const std::function<void()>& step);

    Config _config;
    std::string _error;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdlRenderer = nullptr;
    std::unique_ptr<GpuRenderer> _renderer;
    std::shared_ptr<Stage> _stage;
    std::shared_ptr<DisplayObject> _root;
    std::unique_ptr<TouchProcessor> _touches;
    std::shared_ptr<ManualClock> _stepClock;
    FrameClock _frameClock;
    PixelRect _viewPort;
    CrashReporter* _crashReporter = nullptr;
    std::function<bool()> _stopCondition;
    std::function<void()> _frameObserver;
    std::vector<ScriptedTap> _pendingTaps;
    std::uint64_t _frame = 0;
    std::uint64_t _drawnFrames = 0;
    bool _redraw = true; // the window needs a frame whatever the tree did
    double _lastMs = 0;
    double _frameStartedMs = 0;
    std::chrono::steady_clock::time_point _made = std::chrono::steady_clock::now();
    bool _active = true;
    bool _quit = false;
    bool _sdlStarted = false;
    bool _audioStarted = false;
};

} // namespace platform
