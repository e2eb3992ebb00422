/*
 * Starts the game's root on a stage with a hand-set clock and a temporary data folder, then checks
 * the state machine, the services and the window events it has wired up. The fixture resets the
 * process-wide singletons before and after each test, so neither leftovers nor order influence a
 * result. A separate test covers the class registry that creates objects by qualified name.
 */
#include "app/GameRoot.h"
#include "../support/TempDir.h"
#include "app/DEF.h"
#include "app/MANIFEST.h"
#include "app/StateBoot.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/powerups/PowerUpManager.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "platform/Clock.h"
#include "platform/Services.h"
#include "platform/UserDataDir.h"
#include "platform/WindowEvents.h"
#include "zentho/facades/AdsFacade.h"
#include "zentho/facades/AnalyticsFacade.h"
#include "zentho/facades/LocalNotificationsFacade.h"
#include "zentho/facades/ShareFacade.h"
#include "zentho/gamestate/GameStateManager.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace app;
using namespace zentho::facades;

namespace {
class GameRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the root starts, so that files such as notifications.json land in the
        // temporary folder.
        platform::UserDataDir::setOverride(dir.path());
        reset();
        // Time stands still unless a test moves it, which makes the exact boot time below
        // predictable.
        clock = std::make_shared<platform::ManualClock>();
        platform::Services::setClock(clock);
    }
    void TearDown() override {
        // The root is let go while the services it was started with are still in place; they are
        // reset after it.
        root.reset();
        reset();
        platform::Services::reset();
        platform::UserDataDir::clearOverride();
    }
    static void reset() {
        zentho::gamestate::GameStateManager::resetInstance();
        AnalyticsFacade::reset();
        AdsFacade::reset();
        ShareFacade::reset();
        LocalNotificationsFacade::reset();
        LocalNotificationsFacade::setDevice(nullptr);
        currentGame::powerups::PowerUpManager::reset();
        currentGame::tutorial::TutorialManager::reset();
        platform::WindowEvents::reset();
        zentho::statelib::State::resetPause();
    }
    // Declared first and so destroyed last, after the members that may still use the folder.
    testsupport::TempDir dir;
    std::shared_ptr<platform::ManualClock> clock;
    std::shared_ptr<platform::Stage> stage =
        std::make_shared<platform::Stage>(DEF::SCREEN_WIDTH, DEF::SCREEN_HEIGHT);
    platform::FrameClock frameClock;
    // Constructed with the fixture, which is before SetUp installs the folder and the clock; only
    // start runs with both in place.
    std::shared_ptr<GameRoot> root = std::make_shared<GameRoot>();
};
} // namespace

TEST_F(GameRootTest, StartPreparesTheStateMachineAndTheServices) {
    // Any colour but black, so that the check for 0x000000 proves that start sets it.
    stage->setColor(0x123456);
    stage->addChild(root);
    // Has to precede start, which fixes the boot state's end time: 5000 ms plus a wait of 1000 ms
    // gives 6000.
    clock->setProgramMs(5000);
    root->start(*stage, frameClock);

    EXPECT_EQ(stage->color(), 0x000000u);
    EXPECT_EQ(GameRoot::get_instance(), root);
    auto* manager = root->get_stateManager();
    ASSERT_NE(manager, nullptr);
    auto boot = std::dynamic_pointer_cast<StateBoot>(manager->currentState());
    ASSERT_NE(boot, nullptr);
    EXPECT_EQ(boot->waitUntilTime(), 6000); // initialised inside start
    // Index 0 is the bottom of the display list, so the states are drawn beneath the root's later
    // children.
    EXPECT_EQ(root->getChildAt(0), manager->stateContainer());
    EXPECT_NE(zentho::gamestate::GameStateManager::get_instance()
                  .get_gameStateAs<currentGame::gamestate::GameState>(),
              nullptr);
    EXPECT_EQ(currentGame::tutorial::TutorialManager::get_instance().parent(), root);
    EXPECT_TRUE(ShareFacade::get_instance().inited());
    EXPECT_TRUE(AnalyticsFacade::get_instance().isInited());
    EXPECT_EQ(AdsFacade::get_instance().interstitialMinInterval(), 60);
    EXPECT_EQ(AdsFacade::get_instance().interstitialMinCallsBeforeDisplay(), 2);
    EXPECT_TRUE(LocalNotificationsFacade::get_instance().inited());
    // The desktop's device services exist and start with nothing pending.
    ASSERT_TRUE(LocalNotificationsFacade::isSupported());
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "notifications.json"));
    EXPECT_TRUE(frameClock.contains(root.get()));

    // The window's events reach the state machine; the frame clock drives it.
    platform::Event deactivate(platform::WindowEvents::DEACTIVATE);
    // Sent through the shared dispatcher and not to the manager directly, so this passes only if
    // start has connected the two.
    platform::WindowEvents::dispatcher().dispatchEvent(deactivate);
    EXPECT_TRUE(manager->suspended());
    // The clock still reads 5000, short of the 6000 that boot waits for, and the manager is
    // suspended, so a frame leaves the state as it was.
    frameClock.advanceTime(1.0 / 60);
    EXPECT_EQ(manager->currentState(), boot);
}

TEST(Manifest, RegistryCreatesByQualifiedNameAndReportsWhatIsMissing) {
    struct Ability {
        virtual ~Ability() = default;
        virtual std::string kind() const = 0;
    };
    struct Capture : Ability {
        std::string kind() const override { return "capture"; }
    };
    ClassRegistry<Ability> registry;
    // Classes are registered under their full name, package prefix included.
    const std::string capture = std::string(MANIFEST::ABILITY_PACKAGE) + "CaptureCityAbility";
    EXPECT_TRUE(registry.add<Capture>(capture));
    EXPECT_FALSE(registry.add<Capture>(capture)); // the first registration stays
    ASSERT_NE(registry.create(capture), nullptr);
    EXPECT_EQ(registry.create(capture)->kind(), "capture");
    // Must exist before the failing create, or the trace naming the unknown class would not be
    // captured.
    platform::TraceCapture traces;
    EXPECT_EQ(registry.create("nope.Nothing"), nullptr);
    EXPECT_TRUE(traces.contains("nope.Nothing"));
    // The capture ability is registered under its listed name, so the other ability is the one
    // left to report.
    EXPECT_EQ(MANIFEST::missing(registry, MANIFEST::abilityClasses()),
              (std::vector<std::string>{std::string(MANIFEST::ABILITY_PACKAGE) + "PrepareToAttackAbility"}));
}
