/*
 * Sets up the crash reporter, then the display with its root, and runs the frame loop. The
 * constructor does all the setup through start(), and run() reports a display that failed. During
 * the loop a single frame observer feeds the state and frame-rate traces, and an optional stop
 * condition watches the current state. Both find that state through GameRoot, which has none until
 * its own start has run.
 */
#include "app/Main.h"

#include "app/DEF.h"
#include "app/GameRoot.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/media/MediaPlayer.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "platform/UserDataDir.h"
#include "platform/ViewPort.h"
#include "platform/WindowEvents.h"
#include "platform/audio/AudioSystem.h"

#include <cmath>
#include <exception>

namespace app {

// Points to the latest Main constructed; the destructor clears it only if it still points to the
// object being destroyed.
Main* Main::instance = nullptr;
std::unique_ptr<platform::CrashReporter> Main::_crashReporter;

Main::Main(platform::LaunchOptions options) : _options(std::move(options)) {
    instance = this;
    platform::CrashReporter::Settings crash;
    crash.appId = DEF::GAME_ID;
    crash.version = DEF::VERSION;
    crash.folder = platform::UserDataDir::get() / "crash";
    crash.endpoint = _options.crashEndpoint;
    _crashReporter = std::make_unique<platform::CrashReporter>(crash);
    // Installed before start(), so a crash while the display is being made is already covered.
    _crashReporter->installSignalHandlers();
    start();
}

Main::~Main() {
    // The listeners call into this object, so they are cancelled before any of its parts are taken
    // down.
    _subscriptions.cancelAll();
    // The sounds go before the audio device closes with the display.
    currentGame::media::MediaPlayer::reset();
    platform::audio::AudioSystem::reset();
    _gpuDisplay.reset();
    // The campaign model goes while the event bus and the tweener it unregisters from still exist:
    // left to the end of the process, its singleton would outlive them.
    currentGame::factions::FactionsManager::reset();
    // Only the handlers go here. The reporter itself is static and stays until another Main
    // replaces it or the process ends.
    if (_crashReporter) _crashReporter->uninstallSignalHandlers();
    if (instance == this) instance = nullptr;
}

void Main::start() {
    platform::Application::Config config;
    config.title = DEF::TITLE;
    config.stageWidth = DEF::SCREEN_WIDTH;
    config.stageHeight = DEF::SCREEN_HEIGHT;
    config.framesPerSecond = DEF::FRAMES_PER_SECOND;
    config.headless = _options.headless;
    // The boot state's wait, and the loading it hides, start before the window is made.
    config.windowAfterRoot = true;
    _gpuDisplay = std::make_unique<platform::Application>(config);
    // Leaves the display in place with its error, which run() traces. No root, stop condition or
    // observer is set in this case.
    if (!_gpuDisplay->ok()) return;
    _gpuDisplay->setCrashReporter(_crashReporter.get());
    // Registered before any screen exists, so the view port is fitted before anyone hears of a resize.
    _subscriptions += platform::WindowEvents::dispatcher().addEventListener(platform::WindowEvents::RESIZE,
                                                                            this, &Main::onResize);
    // Added before setRoot() below, so the listener is in place when the root is created.
    _subscriptions +=
        _gpuDisplay->addEventListener(platform::Application::ROOT_CREATED, [this](platform::Event&) {
            if (auto root = std::dynamic_pointer_cast<GameRoot>(_gpuDisplay->root()))
                root->start(_gpuDisplay->stage(), _gpuDisplay->frameClock());
            // Frame 0: the first state started with the root, before any frame.
            if (_options.traceStates) traceStateChange();
        });
    _gpuDisplay->setRoot(std::make_shared<GameRoot>());
    // The first fit is made directly; later ones come through onResize().
    const auto window = _gpuDisplay->windowRect();
    fitViewPort(window.width, window.height);
    if (!_options.untilState.empty() || !_options.untilShown.empty()) {
        const std::string wanted = _options.untilState, shown = _options.untilShown;
        // Either condition ends the run. One state name is enough as soon as that state is
        // current, the other only once its state is also fully shown. The names are captured as
        // copies.
        _gpuDisplay->setStopCondition([wanted, shown] {
            const auto state = currentState();
            if (!state) return false;
            if (!wanted.empty() && state->get_name() == wanted) return true;
            return !shown.empty() && state->get_name() == shown && state->isFullyShown();
        });
    }
    if (_options.traceFps)
        _frameRate = std::make_unique<FrameRateTrace>([](const std::string& line) { platform::trace(line); });
    // One observer serves both traces, so each is checked again inside it.
    if (_options.traceStates || _frameRate)
        _gpuDisplay->setFrameObserver([this] {
            if (_options.traceStates) traceStateChange();
            if (_frameRate) {
                // Without a current state the name is empty, and FrameRateTrace never reports an
                // empty screen name.
                const auto state = currentState();
                _frameRate->onFrame(state ? state->get_name() : std::string(), _gpuDisplay->wallMs(),
                                    _gpuDisplay->drawnFrames());
            }
        });
}

// Called after every frame but traces only when the name differs from the last one. The stored
// name starts empty, so having no state at first gives no line, while returning to an earlier
// state is traced again.
void Main::traceStateChange() {
    const auto state = currentState();
    const std::string name = state ? state->get_name() : std::string();
    if (name == _tracedState) return;
    _tracedState = name;
    platform::trace("State " + name + " is current after " + frameAndTime());
}

// Needs an existing display, as it reads the frame count and times from it without a check.
std::string Main::frameAndTime() const {
    auto ms = [](double t) { return platform::formatDouble(std::round(t)) + " ms"; };
    return "frame " + std::to_string(_gpuDisplay->frameCount()) + ", begun at " +
           ms(_gpuDisplay->frameStartedMs()) + ", at " + ms(_gpuDisplay->wallMs());
}

// Null until GameRoot::start() has registered the root and made its state manager, so callers must
// check the result.
zentho::statelib::StatePtr Main::currentState() {
    auto root = GameRoot::get_instance();
    auto* manager = root ? root->get_stateManager() : nullptr;
    return manager ? manager->currentState() : nullptr;
}

void Main::fitViewPort(int windowWidth, int windowHeight) {
    try {
        _gpuDisplay->setViewPort(
            platform::fitViewPort(windowWidth, windowHeight, DEF::SCREEN_WIDTH, DEF::SCREEN_HEIGHT));
    } catch (const std::exception&) {
        // A failure to set the view port leaves the previous one; the next resize tries again.
    }
}

void Main::onResize(platform::Event& event) {
    if (auto* resize = dynamic_cast<platform::ResizeEvent*>(&event))
        fitViewPort(resize->width(), resize->height());
}

int Main::run() {
    if (!_gpuDisplay || !_gpuDisplay->ok()) {
        platform::trace("Tarnovel cannot start: " +
                        (_gpuDisplay ? _gpuDisplay->error() : std::string("no display")));
        return 1;
    }
    const int code = _gpuDisplay->run(_options);
    // A screen is otherwise reported only when another replaces it, so the last one needs this
    // call.
    if (_frameRate) _frameRate->finish();
    if (_options.traceStates)
        platform::trace("The run ended after " + frameAndTime() + "; " +
                        std::to_string(_gpuDisplay->drawnFrames()) + " frames drawn");
    return code;
}

} // namespace app
