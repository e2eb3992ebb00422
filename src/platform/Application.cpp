/*
 * Starts SDL, opens the window with its renderer, and drives the program frame by frame. The
 * constructor starts SDL, while openWindow can be reached from the constructor, setRoot or run and
 * does its work once. A failed start leaves a text in _error instead of throwing. Each turn of the
 * loop in run calls runFrame, which moves time, handles input, advances tweens and the frame
 * clock, and draws last, so that the picture shows the results of its own frame. A headless run
 * replaces the shared clock with one that moves in fixed steps.
 */
#include "platform/Application.h"

#include "platform/Clock.h"
#include "platform/CrashReporter.h"
#include "platform/GpuRenderer.h"
#include "platform/KeyCodes.h"
#include "platform/Services.h"
#include "platform/TouchProcessor.h"
#include "platform/Trace.h"
#include "platform/WindowEvents.h"
#include "platform/display/DisplayChanges.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Tweener.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <exception>

namespace platform {

namespace {
// A headless run, or one waiting for a state, ends after this many frames unless told otherwise.
constexpr int kDefaultFrameLimit = 3600;

void setDefaultEnv(const char* name, const char* value) {
    SDL_setenv(name, value, 0); // a value the user gave wins
}
} // namespace

Application::Application(Config config) : _config(std::move(config)) {
    _stage = std::make_shared<Stage>(_config.stageWidth, _config.stageHeight);
    _touches = std::make_unique<TouchProcessor>(*_stage);
    // The driver choices must stand before SDL_Init, which reads them. The manual clock starts at
    // the present wall time and then moves only when runFrame advances it, so the game's time does
    // not depend on how fast the machine is.
    if (_config.headless) {
        setDefaultEnv("SDL_VIDEODRIVER", "dummy");
        setDefaultEnv("SDL_AUDIODRIVER", "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        _stepClock = std::make_shared<ManualClock>(Services::clock().wallSeconds(), 0.0);
        Services::setClock(_stepClock);
    } else {
        // Default priority lets a driver chosen through the environment win over this one.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_DEFAULT);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touches arrive as touches; the mouse events SDL would copy from them would tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The opposite direction: SDL must not make finger events out of the mouse, or a click would
    // arrive as touch 0 and again as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        _error = std::string("Cannot start SDL: ") + SDL_GetError();
        trace(_error);
        return;
    }
    _sdlStarted = true;
    // Started apart from the video, so that a machine without a sound device still runs the game,
    // only silently.
    _audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!_audioStarted) trace(std::string("No sound: ") + SDL_GetError());

    // With windowAfterRoot set, the window waits for setRoot, or for run if no root was set before
    // it.
    if (!_config.windowAfterRoot) openWindow();
}

void Application::openWindow() {
    // Makes repeated calls harmless, and keeps a start that has already failed from being tried
    // again.
    if (_window || !_sdlStarted || !_error.empty()) return;
    Uint32 windowFlags = SDL_WINDOW_SHOWN;
    if (!_config.headless) {
        // SDL applies these attributes when it creates an OpenGL window, so they have to be set
        // before SDL_CreateWindow.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        windowFlags |= SDL_WINDOW_OPENGL;
    }
    _window = SDL_CreateWindow(_config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               _config.stageWidth, _config.stageHeight, windowFlags);
    if (!_window && !_config.headless) {
        trace(std::string("No OpenGL window, trying without: ") + SDL_GetError());
        _window = SDL_CreateWindow(_config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   _config.stageWidth, _config.stageHeight, SDL_WINDOW_SHOWN);
    }
    if (!_window) {
        _error = std::string("Cannot open the window: ") + SDL_GetError();
        trace(_error);
        return;
    }
    // Outside a headless run, presenting waits for the display's refresh; the software fallback
    // below does not ask for that.
    const Uint32 rendererFlags =
        _config.headless ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    _sdlRenderer = SDL_CreateRenderer(_window, -1, rendererFlags);
    if (!_sdlRenderer && !_config.headless) {
        trace(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
        _sdlRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_sdlRenderer) {
        _error = std::string("Cannot create the renderer: ") + SDL_GetError();
        trace(_error);
        return;
    }
    _renderer = std::make_unique<GpuRenderer>(_sdlRenderer);
    SDL_RendererInfo info;
    if (!_config.headless && SDL_GetRendererInfo(_sdlRenderer, &info) == 0)
        trace(std::string("Drawing with the ") + info.name + " renderer");
    // Measured from the renderer's output, which can have more pixels than the window's nominal
    // size on a high-density display.
    const PixelRect window = windowRect();
    _viewPort = fitViewPort(window.width, window.height, _config.stageWidth, _config.stageHeight);
    // Frame time counts from here, so that the loading done before the window opened does not land
    // in the first step.
    _lastMs = Services::clock().programMs();
}

Application::~Application() {
    // The order matters: the wrapper draws with the SDL renderer, and the SDL renderer belongs to
    // the window, so they go from the inside out. Either pointer may be null after a failed start.
    _renderer.reset();
    if (_sdlRenderer) SDL_DestroyRenderer(_sdlRenderer);
    if (_window) SDL_DestroyWindow(_window);
    // The tree may hold listeners into objects that go away with the application's owner.
    _stage->removeChildren();
    _root.reset();
    // Subsystems are counted, so another application alive in this process keeps its own.
    if (_audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (_sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    if (_sdlStarted && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    // Only a headless application has put its own clock into the services, so only that one has to
    // undo it.
    if (_stepClock) Services::reset();
}

// Real time since _made, taken from the steady clock, so it runs on even while a headless run's
// game clock stands still between frames.
double Application::wallMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _made).count();
}

// Listeners of ROOT_CREATED find the root already on the stage. With windowAfterRoot they also run
// before the window appears, so slow preparation there shows no blank window.
void Application::setRoot(std::shared_ptr<DisplayObject> root) {
    _root = std::move(root);
    if (_root) _stage->addChild(_root);
    dispatchEventWith(ROOT_CREATED);
    openWindow();
}

PixelRect Application::windowRect() const {
    int w = _config.stageWidth, h = _config.stageHeight;
    // A failed query may leave the sizes unusable, so the configured stage size is put back.
    if (_sdlRenderer && SDL_GetRendererOutputSize(_sdlRenderer, &w, &h) != 0) {
        w = _config.stageWidth;
        h = _config.stageHeight;
    }
    return {0, 0, w, h};
}

Point Application::windowToStage(double x, double y) const {
    // An empty view port would mean dividing by zero; such a position becomes (0, 0).
    if (_viewPort.width <= 0 || _viewPort.height <= 0) return {};
    // Takes off the view port's offset, then scales. With a stage 800 wide and a view port at x
    // 100 that is 1600 wide, window x 900 gives (900 - 100) * 800 / 1600 = 400.
    return {(x - _viewPort.x) * _config.stageWidth / _viewPort.width,
            (y - _viewPort.y) * _config.stageHeight / _viewPort.height};
}

// Keeps an exception inside one step of the frame, so that the loop goes on. Whatever the step had
// left to do is skipped.
void Application::guarded(const char* where, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        if (_crashReporter)
            _crashReporter->report(e.what(), where);
        else
            trace(std::string("Uncaught error in ") + where + ": " + e.what());
    } catch (...) {
        if (_crashReporter)
            _crashReporter->report("unknown exception", where);
        else
            trace(std::string("Uncaught error in ") + where);
    }
}

// Repeated states are dropped: losing the focus and then being minimized sends one DEACTIVATE.
// Touches are cancelled before the event goes out, since their release may never reach an inactive
// window.
void Application::setActive(bool active) {
    if (_active == active) return;
    _active = active;
    if (!active) _touches->cancelAll();
    Event event(active ? WindowEvents::ACTIVATE : WindowEvents::DEACTIVATE);
    WindowEvents::dispatcher().dispatchEvent(event);
}

void Application::handleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        // Deactivate first, so that the game can save before it ends.
        setActive(false);
        _quit = true;
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            setActive(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            setActive(true);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            _redraw = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            _redraw = true;
            const PixelRect window = windowRect();
            ResizeEvent resize(window.width, window.height);
            WindowEvents::dispatcher().dispatchEvent(resize);
            break;
        }
        case SDL_WINDOWEVENT_CLOSE:
            setActive(false);
            _quit = true;
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        // Mouse events that SDL derives from touches are left out here too, because the finger
        // cases already handle them.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            _touches->began(0, windowToStage(e.button.x, e.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            _touches->ended(0, windowToStage(e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        // Motion with the button down is a drag of touch 0; otherwise it only hovers.
        if (_touches->isDown(0))
            _touches->moved(0, windowToStage(e.motion.x, e.motion.y));
        else
            _touches->hover(windowToStage(e.motion.x, e.motion.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const PixelRect window = windowRect();
        // SDL gives finger positions as fractions of the window, so 0.5 in a window 1600 wide is x
        // 800 before the change to stage coordinates.
        const Point p = windowToStage(e.tfinger.x * window.width, e.tfinger.y * window.height);
        // Mouse is touch 0; fingers follow from 1.
        const int id = 1 + static_cast<int>(static_cast<Uint64>(e.tfinger.fingerId) % 1000000);
        if (e.type == SDL_FINGERDOWN)
            _touches->began(id, p);
        else if (e.type == SDL_FINGERMOTION)
            _touches->moved(id, p);
        else
            _touches->ended(id, p);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const int code = keyCodeFromSdl(static_cast<int>(e.key.keysym.sym));
        if (code == KeyCode::NONE) break;
        // A key is sent twice, as two events of different types: first to the stage, then to the
        // window's dispatcher. Keys without a code of their own were dropped above.
        KeyboardEvent key(e.type == SDL_KEYDOWN ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, code);
        _stage->dispatchEvent(key);
        KeyboardEvent windowKey(e.type == SDL_KEYDOWN ? WindowEvents::KEY_DOWN : WindowEvents::KEY_UP, code);
        WindowEvents::dispatcher().dispatchEvent(windowKey);
        break;
    }
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
        // Cached textures may have lost their pixels after a reset, so they are forgotten and the
        // frame is drawn anew.
        if (_renderer) _renderer->forgetTextures();
        _redraw = true;
        break;
    default:
        break;
    }
}

void Application::pollEvents() {
    SDL_Event e;
    // Guarded one by one: a handler that throws costs its own event, and the rest of the queue is
    // still read.
    while (SDL_PollEvent(&e))
        guarded("input", [&] { handleEvent(e); });
}

void Application::render() {
    if (!_renderer) return;
    // Both are looked at, so the flag is lowered even when the window asked for the frame.
    const bool changed = DisplayChanges::take();
    if (!changed && !_redraw) return;
    // Lowered before drawing, so that a redraw requested while drawing is kept for the next frame.
    _redraw = false;
    _renderer->renderStage(*_stage, _viewPort);
    SDL_RenderPresent(_sdlRenderer);
    ++_drawnFrames;
}

void Application::runFrame() {
    ++_frame;
    if (_crashReporter) _crashReporter->setFrame(_frame);
    _frameStartedMs = wallMs();
    double seconds;
    // At 50 frames per second each headless step is 0.02 seconds, and the clock moves by the same
    // 20 ms, so the two agree.
    if (_stepClock) {
        seconds = 1.0 / _config.framesPerSecond;
        _stepClock->advanceMs(1000.0 / _config.framesPerSecond);
    } else {
        const double now = Services::clock().programMs();
        // A clock that went backwards gives a step of 0, not a negative one.
        seconds = std::max(0.0, (now - _lastMs) / 1000.0);
        _lastMs = now;
    }
    pollEvents();
    for (auto it = _pendingTaps.begin(); it != _pendingTaps.end();) {
        // _frame was raised at the top, so the first frame is 1 and a tap scripted for frame 0
        // does not fire. The press and the release fall in the same frame. As guarded swallows
        // exceptions, the tap is erased even when its handler throws.
        if (it->frame == static_cast<int>(_frame)) {
            const Point p = it->point;
            guarded("input", [&] {
                _touches->began(0, p);
                _touches->ended(0, p);
            });
            it = _pendingTaps.erase(it);
        } else {
            ++it;
        }
    }
    // Apart, so that a failing tween callback does not cost the game its frame.
    guarded("tween", [&] { Tweener::instance().advanceTime(seconds); });
    guarded("frame", [&] { _frameClock.advanceTime(seconds); });
    guarded("render", [&] { render(); });
}

// Returns 0 after a normal end, 1 when the start or the screenshot failed, and 3 when a stop
// condition was set but not met, which includes the user closing the window first.
int Application::run(const LaunchOptions& script) {
    openWindow();
    if (!ok()) return 1;
    _pendingTaps = script.taps;
    const bool waitsForCondition = static_cast<bool>(_stopCondition);
    std::optional<int> limit = script.frames;
    if ((waitsForCondition || _stepClock) && !limit) limit = kDefaultFrameLimit;
    const double frameMs = 1000.0 / _config.framesPerSecond;
    bool conditionMet = false;
    while (!_quit) {
        const Uint64 started = SDL_GetTicks64();
        runFrame();
        if (_frameObserver) _frameObserver();
        // Tested before the frame limit, so a condition met on the very last frame still counts.
        if (_stopCondition && _stopCondition()) {
            conditionMet = true;
            break;
        }
        if (limit && static_cast<int>(_frame) >= *limit) break;
        if (!_stepClock) {
            const double spent = static_cast<double>(SDL_GetTicks64() - started);
            // Sleeps for the rest of the frame: at 50 frames per second, 13 ms of work leave 7 ms.
            // The cast drops fractions, so it rather wakes early than late. Headless runs skip
            // this and go as fast as they can.
            if (spent < frameMs) SDL_Delay(static_cast<Uint32>(frameMs - spent));
        }
    }
    // Taken before the condition is judged, so a run that missed its condition still leaves a
    // picture. If saving fails, 1 takes precedence over 3.
    if (!script.screenshot.empty() && !saveScreenshot(script.screenshot)) return 1;
    if (waitsForCondition && !conditionMet) {
        trace("The run stopped before its stop condition was met (" + std::to_string(_frame) + " frames)");
        return 3;
    }
    return 0;
}

// Draws the stage once more into a texture of exactly the stage's size, so the picture has no
// margins and does not depend on the window. It goes past render, which would skip an unchanged
// stage.
bool Application::saveScreenshot(const std::filesystem::path& file) {
    if (!_renderer) return false;
    const int w = _config.stageWidth, h = _config.stageHeight;
    SDL_Texture* target =
        SDL_CreateTexture(_sdlRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool saved = false;
    if (target && surface && SDL_SetRenderTarget(_sdlRenderer, target) == 0) {
        _renderer->renderStage(*_stage, {0, 0, w, h});
        saved = SDL_RenderReadPixels(_sdlRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                     surface->pitch) == 0;
        // Drawing must go back to the window even if reading the pixels failed, or later frames
        // would land in the texture destroyed below.
        SDL_SetRenderTarget(_sdlRenderer, nullptr);
        saved = saved && IMG_SavePNG(surface, file.string().c_str()) == 0;
    }
    if (!saved) trace("Cannot write the screenshot " + file.string() + ": " + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    if (target) SDL_DestroyTexture(target);
    return saved;
}

} // namespace platform
