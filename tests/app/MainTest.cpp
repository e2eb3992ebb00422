#include "app/Main.h"
#include "../support/TempDir.h"
#include "app/GameRoot.h"
#include "app/StateBoot.h"
#include "currentGame/gamestate/GameState.h"
#include "platform/Trace.h"
#include "platform/UserDataDir.h"
#include "platform/WindowEvents.h"
#include "zentho/facades/AnalyticsFacade.h"
#include "zentho/facades/LocalNotificationsFacade.h"
#include "zentho/gamestate/GameStateManager.h"
#include "zentho/skeletal/animation/WorldClock.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

using zentho::gamestate::GameStateManager;

namespace {
void resetServices() {
    GameStateManager::resetInstance();
    zentho::facades::AnalyticsFacade::reset();
    zentho::facades::LocalNotificationsFacade::reset();
    platform::WindowEvents::reset();
    zentho::skeletal::animation::WorldClock::reset();
}
} // namespace

// The whole game with no display: it boots, runs until its first state is current, saves its
// first-run defaults and writes a screenshot of the black boot stage.
TEST(Main, HeadlessRunBootsTheGameAndWritesAScreenshot) {
    testsupport::TempDir dir;
    platform::UserDataDir::setOverride(dir.path());
    resetServices();
    const auto shot = dir.path() / "boot.png";
    auto options = platform::LaunchOptions::parse(
        {"--headless", "--frames", "5", "--until-state", "StateBoot", "--screenshot", shot.string()});
    ASSERT_TRUE(options.error.empty());
    {
        app::Main game(options);
        EXPECT_EQ(app::Main::instance, &game);
        EXPECT_EQ(game.run(), 0);
        auto root = app::GameRoot::get_instance();
        ASSERT_NE(root, nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<app::StateBoot>(root->get_stateManager()->currentState()),
                  nullptr);
        EXPECT_EQ(game._gpuDisplay->frameCount(), 1u); // the boot state was current after the first frame
        EXPECT_EQ(game._gpuDisplay->viewPort(), (platform::PixelRect{0, 0, 800, 480}));

        // A window of another size (fullscreen, a window manager) moves only the view port.
        platform::ResizeEvent resize(960, 720);
        platform::WindowEvents::dispatcher().dispatchEvent(resize);
        EXPECT_EQ(game._gpuDisplay->viewPort(), (platform::PixelRect{0, 72, 960, 576}));
        EXPECT_EQ(game._gpuDisplay->stage().stageWidth(), 800);
        EXPECT_EQ(game._gpuDisplay->stage().stageHeight(), 480);
        EXPECT_EQ(root->scaleX(), 1);
        EXPECT_EQ(root->scaleY(), 1);
    }
    EXPECT_FALSE(GameStateManager::get_instance().store().isFirstTime());
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "crash"));

    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(image->w, 800);
    EXPECT_EQ(image->h, 480);
    int nonBlack = 0;
    for (int y = 0; y < image->h; y += 7)
        for (int x = 0; x < image->w; x += 7) {
            const auto* p = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch + x * 4;
            if (p[0] || p[1] || p[2] || p[3] != 255) ++nonBlack;
        }
    EXPECT_EQ(nonBlack, 0);
    SDL_FreeSurface(image);
    resetServices();
    platform::UserDataDir::clearOverride();
}

// The start-up benchmark's run: it stops on the first frame with the dialog faded in, and each
// state that became current is traced in the game's order, the first one before any frame.
TEST(Main, StopsOnceTheDialogIsFadedInAndTracesEachState) {
    testsupport::TempDir dir;
    platform::UserDataDir::setOverride(dir.path());
    resetServices();
    auto options = platform::LaunchOptions::parse(
        {"--headless", "--until-shown", "StateSelectDifficulty", "--trace-states", "--frames", "600"});
    ASSERT_TRUE(options.error.empty());
    platform::TraceCapture traces;
    {
        app::Main game(options);
        EXPECT_EQ(game.run(), 0);
        auto state = app::GameRoot::get_instance()->get_stateManager()->currentState();
        EXPECT_EQ(state->get_name(), "StateSelectDifficulty");
        EXPECT_TRUE(state->isFullyShown());
    }
    std::vector<std::string> stamps;
    for (const auto& line : traces.lines())
        if (line.rfind("State ", 0) == 0 || line.rfind("The run ended", 0) == 0)
            stamps.push_back(line.substr(0, line.find(", begun")));
    // 60 frames of the boot's second, one each for the loading states, 30 of the fade.
    EXPECT_EQ(stamps, (std::vector<std::string>{"State StateBoot is current after frame 0",
                                                "State StateInitAssets is current after frame 61",
                                                "State StateInitScenario is current after frame 62",
                                                "State StateSelectDifficulty is current after frame 63",
                                                "The run ended after frame 94"}));
    resetServices();
    platform::UserDataDir::clearOverride();
}
