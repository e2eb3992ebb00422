#include "../support/TempDir.h"
#include "platform/Application.h"
#include "platform/CrashReporter.h"
#include "platform/Trace.h"
#include "platform/WindowEvents.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Tweener.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

using namespace platform;
namespace fs = std::filesystem;

namespace {

std::uint32_t pixelAt(SDL_Surface* s, int x, int y) { // 0xRRGGBB
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return (p[0] << 16) | (p[1] << 8) | p[2];
}

// Counts frames and throws on the frames it is told to.
struct Ticker : FrameClient {
    int frames = 0;
    int throwOn = -1;
    void advanceTime(double) override {
        ++frames;
        if (frames == throwOn) throw std::runtime_error("boom in frame");
    }
};

Application::Config headless() {
    Application::Config c;
    c.headless = true;
    return c;
}

} // namespace

// A run with no display: a scripted tap goes through hit testing to the button, a tween moves the
// marker, and the screenshot shows both at their logical places.
TEST(HeadlessRun, WritesAScreenshotOfTheStage) {
    Tweener::reset();
    testsupport::TempDir temp;
    const auto dir = temp.path();
    Application app(headless());
    ASSERT_TRUE(app.ok()) << app.error();
    app.stage().setColor(0x000040);
    auto root = std::make_shared<Sprite>();
    auto button = std::make_shared<Quad>(200, 100, 0xff0000);
    button->setPosition(100, 100);
    button->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        if (static_cast<TouchEvent&>(e).phase() == TouchPhase::ENDED) button->setColor(0x00ff00);
    });
    auto marker = std::make_shared<Image>(Texture::solid(2, 2, 0xffff00ff));
    marker->setScale(25); // 50 x 50
    marker->setPosition(0, 400);
    root->addChild(button);
    root->addChild(marker);
    app.setRoot(root);
    Tweener::instance().to(marker, 0.5, {{"x", 600}}, TweenOptions().eased(Ease::Linear));

    LaunchOptions script;
    script.frames = 40; // past the tween's 30 frames
    script.taps = {{3, {150, 150}}};
    script.screenshot = (dir / "stage.png").string();
    EXPECT_EQ(app.run(script), 0);
    EXPECT_EQ(app.frameCount(), 40u);

    SDL_Surface* loaded = IMG_Load(script.screenshot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(shot->w, 800);
    ASSERT_EQ(shot->h, 480);
    EXPECT_EQ(pixelAt(shot, 150, 150), 0x00ff00u); // tapped
    EXPECT_EQ(pixelAt(shot, 620, 420), 0xffff00u); // the marker ended at x 600
    EXPECT_EQ(pixelAt(shot, 20, 420), 0x000040u);  // and left its start
    EXPECT_EQ(pixelAt(shot, 700, 50), 0x000040u);  // stage colour
    SDL_FreeSurface(shot);
    Tweener::reset();
}

TEST(HeadlessRun, AnErrorEscapingAFrameIsReportedAndTheGameGoesOn) {
    testsupport::TempDir temp;
    const auto dir = temp.path();
    Application app(headless());
    ASSERT_TRUE(app.ok()) << app.error();
    CrashReporter::Settings settings;
    settings.version = "1.0.10";
    settings.folder = dir;
    CrashReporter reporter(settings);
    app.setCrashReporter(&reporter);
    auto ticker = std::make_shared<Ticker>();
    ticker->throwOn = 2;
    app.frameClock().add(ticker);
    LaunchOptions script;
    script.frames = 4;
    TraceCapture traces;
    EXPECT_EQ(app.run(script), 0);
    EXPECT_EQ(ticker->frames, 4);
    EXPECT_EQ(reporter.reportCount(), 1);
    std::vector<fs::path> files(fs::directory_iterator(dir), fs::directory_iterator{});
    ASSERT_EQ(files.size(), 1u);
    std::ifstream in(files[0]);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("\"message\": \"boom in frame\""), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("\"runId\": \"Tarnovel-"), std::string::npos);
    EXPECT_NE(text.str().find("\"frame\": 2"), std::string::npos);
    EXPECT_NE(text.str().find("\"os\""), std::string::npos);
    EXPECT_FALSE(traces.contains("Cannot post")); // no endpoint: nothing is posted
}

TEST(HeadlessRun, AFailingTweenCallbackDoesNotCostTheGameItsFrame) {
    Tweener::reset();
    Application app(headless());
    ASSERT_TRUE(app.ok()) << app.error();
    auto ticker = std::make_shared<Ticker>();
    app.frameClock().add(ticker);
    Tweener::instance().delayedCall(0, [] { throw std::runtime_error("boom in a tween"); });
    LaunchOptions script;
    script.frames = 3;
    TraceCapture traces;
    EXPECT_EQ(app.run(script), 0);
    EXPECT_TRUE(traces.contains("boom in a tween"));
    EXPECT_EQ(ticker->frames, 3);
    Tweener::reset();
}

TEST(HeadlessRun, ClosingTheWindowDeactivatesFirstThenQuits) {
    WindowEvents::reset();
    Application app(headless());
    ASSERT_TRUE(app.ok()) << app.error();
    std::vector<std::string> heard;
    auto sub = WindowEvents::dispatcher().addEventListener(WindowEvents::DEACTIVATE, [&](Event&) {
        heard.push_back(app.quitRequested() ? "deactivate after quit" : "deactivate");
    });
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    LaunchOptions script;
    script.frames = 100;
    EXPECT_EQ(app.run(script), 0);
    EXPECT_EQ(app.frameCount(), 1u);
    EXPECT_EQ(heard, (std::vector<std::string>{"deactivate"}));
    WindowEvents::reset();
}

// Window input as SDL delivers it: mouse in window pixels mapped through the view port onto the
// stage, keys (as key codes) on the stage and on the window's events, focus and size changes as
// life-cycle events (each once). A key without a code (an apostrophe is SDL's 39, the right
// arrow's code) is not passed on.
TEST(HeadlessRun, WindowInputReachesTheStageThroughTheViewPort) {
    WindowEvents::reset();
    Application app(headless());
    ASSERT_TRUE(app.ok()) << app.error();
    auto root = std::make_shared<Sprite>();
    auto target = std::make_shared<Quad>(20, 20);
    target->setPosition(260, 390); // around stage (266.7, 400)
    root->addChild(target);
    app.setRoot(root);
    app.setViewPort({100, 0, 600, 360}); // as if the window were letterboxed

    std::vector<std::string> heard;
    target->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        auto& t = static_cast<TouchEvent&>(e);
        heard.push_back("touch " + std::to_string(static_cast<int>(t.phase())) + " " +
                        std::to_string(static_cast<int>(t.global().x)) + "," +
                        std::to_string(static_cast<int>(t.global().y)));
    });
    app.stage().addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
        heard.push_back("key " + std::to_string(static_cast<KeyboardEvent&>(e).keyCode()));
    });
    Subscriptions subs;
    for (const char* type : {WindowEvents::KEY_DOWN, WindowEvents::KEY_UP})
        subs += WindowEvents::dispatcher().addEventListener(type, [&heard, type](Event& e) {
            heard.push_back(std::string(type) + " " +
                            std::to_string(static_cast<KeyboardEvent&>(e).keyCode()));
        });
    for (const char* type : {WindowEvents::ACTIVATE, WindowEvents::DEACTIVATE})
        subs += WindowEvents::dispatcher().addEventListener(
            type, [&heard, type](Event&) { heard.push_back(type); });
    subs += WindowEvents::dispatcher().addEventListener(WindowEvents::RESIZE, [&](Event& e) {
        auto& r = static_cast<ResizeEvent&>(e);
        heard.push_back("resize " + std::to_string(r.width()) + "x" + std::to_string(r.height()));
    });

    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 300;
    e.button.y = 300;
    push(e);
    e.type = SDL_MOUSEBUTTONUP;
    push(e);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_a;
    push(key);
    key.key.keysym.sym = SDLK_QUOTE;
    push(key);
    key.type = SDL_KEYUP;
    key.key.keysym.sym = SDLK_LEFT;
    push(key);
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    for (auto id : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                    SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
        window.window.event = static_cast<Uint8>(id);
        push(window);
    }
    app.runFrame();
    EXPECT_EQ(heard, (std::vector<std::string>{"touch 0 266,400", "touch 2 266,400", "key 65", "keyDown 65",
                                               "keyUp 37", "deactivate", "activate", "resize 800x480"}));
    WindowEvents::reset();
}

TEST(HeadlessRun, StopConditionNeverMetGivesItsOwnExitCode) {
    Application app(headless());
    ASSERT_TRUE(app.ok()) << app.error();
    app.setStopCondition([&] { return app.frameCount() == 5; });
    LaunchOptions script;
    script.frames = 10;
    EXPECT_EQ(app.run(script), 0);
    EXPECT_EQ(app.frameCount(), 5u);
    Application other(headless());
    other.setStopCondition([] { return false; });
    TraceCapture traces;
    EXPECT_EQ(other.run(script), 3);
}

TEST(CrashReporter, PostsOnlyWhenAnEndpointIsSet) {
    testsupport::TempDir temp;
    const auto dir = temp.path();
    CrashReporter::Settings settings;
    settings.folder = dir;
    settings.endpoint = "http://user:secret@127.0.0.1:9/crash?key=k3y"; // nothing listens there
    CrashReporter reporter(settings);
    TraceCapture traces;
    EXPECT_FALSE(reporter.report("lost", "test").empty());
    EXPECT_TRUE(traces.contains("Cannot post the crash report to http://127.0.0.1:9"));
    // The address's credentials, path and query may hold a key: they stay out of the log.
    EXPECT_FALSE(traces.contains("secret"));
    EXPECT_FALSE(traces.contains("k3y"));
}

// The error's text may quote bytes that are not UTF-8: the report is still written, as valid JSON.
TEST(CrashReporter, ReportsAnErrorWhoseTextIsNotUtf8) {
    testsupport::TempDir temp;
    const auto dir = temp.path();
    CrashReporter::Settings settings;
    settings.folder = dir;
    CrashReporter reporter(settings);
    TraceCapture traces;
    fs::path file;
    ASSERT_NO_THROW(file = reporter.report("cannot open caf\xe9.csv", "frame"));
    ASSERT_FALSE(file.empty());
    std::ifstream in(file);
    const auto report = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(report.is_discarded());
    EXPECT_EQ(report["message"].get<std::string>().rfind("cannot open caf", 0), 0u);
}

// An error raised every frame must not write a file (or post) every frame.
TEST(CrashReporter, WritesARepeatedErrorOnceAndAtMostAFixedNumberOfReports) {
    testsupport::TempDir temp;
    const auto dir = temp.path();
    CrashReporter::Settings settings;
    settings.folder = dir;
    CrashReporter reporter(settings);
    TraceCapture traces;
    EXPECT_FALSE(reporter.report("boom", "frame").empty());
    EXPECT_TRUE(reporter.report("boom", "frame").empty());
    EXPECT_FALSE(reporter.report("boom", "input").empty()); // another place is another error
    EXPECT_EQ(reporter.reportCount(), 2);
    EXPECT_EQ(reporter.repeatCount(), 1);
    for (int i = 0; i < 2 * CrashReporter::kMaxReports; ++i)
        reporter.report("boom " + std::to_string(i), "frame");
    EXPECT_EQ(reporter.reportCount(), CrashReporter::kMaxReports);
    const auto files = std::distance(fs::directory_iterator(dir), fs::directory_iterator{});
    EXPECT_EQ(files, CrashReporter::kMaxReports);
}

TEST(CrashReporterDeathTest, AFatalSignalWritesAReportBeforeTheProcessEnds) {
    // The child runs this test again from the start: it finds the folder in the environment.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr const char* kFolderVariable = "TARNOVEL_TEST_SIGNAL_FOLDER";
    std::optional<testsupport::TempDir> temp;
    const char* inherited = std::getenv(kFolderVariable);
    if (!inherited) {
        temp.emplace();
        setenv(kFolderVariable, temp->path().c_str(), 1);
    }
    const fs::path dir = inherited ? fs::path(inherited) : temp->path();
    CrashReporter::Settings settings;
    settings.folder = dir;
    settings.version = "1.0.10";
    EXPECT_EXIT(
        {
            CrashReporter reporter(settings);
            reporter.installSignalHandlers();
            reporter.setFrame(77);
            std::fprintf(stderr, "run %s\n", reporter.runId().c_str());
            std::raise(SIGFPE);
        },
        ::testing::KilledBySignal(SIGFPE), "run Tarnovel-");
    std::vector<fs::path> files(fs::directory_iterator(dir), fs::directory_iterator{});
    ASSERT_EQ(files.size(), 1u);
    std::ifstream in(files[0]);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("\"signal\": " + std::to_string(SIGFPE)), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("\"frame\": 77"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("\"runId\": \"Tarnovel-"), std::string::npos);
    unsetenv(kFolderVariable);
}

// An unchanged screen is drawn once; a change, a new view port or an expose draws the next frame.
TEST(HeadlessRun, DrawsOnlyFramesInWhichSomethingChanged) {
    Tweener::reset();
    Application app(headless());
    ASSERT_TRUE(app.ok()) << app.error();
    auto root = std::make_shared<Sprite>();
    auto quad = std::make_shared<Quad>(10, 10, 0xff0000);
    root->addChild(quad);
    app.setRoot(root);
    for (int i = 0; i < 5; ++i)
        app.runFrame();
    EXPECT_EQ(app.drawnFrames(), 1u);
    quad->setColor(0x00ff00);
    app.runFrame();
    app.runFrame();
    EXPECT_EQ(app.drawnFrames(), 2u);
    app.setViewPort({0, 0, 400, 240});
    app.runFrame();
    EXPECT_EQ(app.drawnFrames(), 3u);
    SDL_Event expose{};
    expose.type = SDL_WINDOWEVENT;
    expose.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&expose);
    app.runFrame();
    EXPECT_EQ(app.drawnFrames(), 4u);
    Tweener::instance().to(quad, 0.04, {{"x", 100}});
    for (int i = 0; i < 6; ++i)
        app.runFrame();
    EXPECT_EQ(app.drawnFrames(), 7u); // three frames of the tween, then still
}
