#include "currentGame/tutorial/TutorialManager.h"

#include "../../support/TempDir.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/settings/StaticSettings.h"
#include "currentGame/tutorial/TutorialStepEvent.h"
#include "currentGame/tutorial/TutorialView.h"
#include "platform/UserDataDir.h"
#include "platform/tween/Tweener.h"
#include "zentho/facades/AnalyticsFacade.h"
#include "zentho/gamestate/GameStateManager.h"

#include <gtest/gtest.h>

using namespace currentGame;
using tutorial::TutorialManager;
using tutorial::TutorialStepEvent;
using E = TutorialStepEvent;

namespace {

class TutorialManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::UserDataDir::setOverride(dir.path());
        zentho::gamestate::GameStateManager::resetInstance();
        zentho::gamestate::GameStateManager::get_instance().init(std::make_shared<gamestate::GameState>());
        auto& analytics = zentho::facades::AnalyticsFacade::get_instance();
        analytics.init("test", "test");
        analytics.setClient([this](const std::string& page) {
            const std::string prefix = "/player/tutorial/tutorial/TutorialStepEvent::";
            if (page.rfind(prefix, 0) == 0) reported.push_back(page.substr(prefix.size()));
        });
        TutorialManager::get_instance().init(root);
    }
    void TearDown() override {
        TutorialManager::reset();
        events::MainEventDispatcher::reset();
        platform::Tweener::reset();
        settings::StaticSettings::reset();
        zentho::facades::AnalyticsFacade::reset();
        zentho::gamestate::GameStateManager::resetInstance();
        platform::UserDataDir::clearOverride();
    }
    void send(const std::string& step) {
        TutorialStepEvent event(step);
        events::MainEventDispatcher::get_instance().dispatchEvent(event);
    }
    bool storedOnGoing() {
        gamestate::GameState copy;
        copy.fromObject(*zentho::gamestate::GameStateManager::get_instance().store().load());
        return copy.onGoingTutorial;
    }
    TutorialManager& tutorial() { return TutorialManager::get_instance(); }
    std::string current() { return tutorial().get_currentStep().value_or("none"); }

    testsupport::TempDir dir;
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::vector<std::string> reported;
};

TEST_F(TutorialManagerTest, StartMarksTheSavedGameStopsComputerAttacksAndEntersTheIntro) {
    EXPECT_TRUE(settings::StaticSettings::AI_CAN_ATTACK);
    send(E::STEP_CHOSE_DIFFICULTY); // nobody listens before the start
    tutorial().start();
    EXPECT_TRUE(tutorial().get_started());
    EXPECT_TRUE(storedOnGoing());
    EXPECT_FALSE(settings::StaticSettings::AI_CAN_ATTACK);
    ASSERT_TRUE(tutorial().get_view());
    EXPECT_EQ(tutorial().get_view()->parent(), root.get());
    EXPECT_TRUE(tutorial().get_view()->lastVisible());
    // The dialog's own intro, right after the start, changes nothing.
    send(E::STEP_INTRO);
    EXPECT_EQ(reported, std::vector<std::string>{"STEP_INTRO"});
    send(E::STEP_CHOSE_DIFFICULTY);
    EXPECT_EQ(current(), E::STEP_CHOSE_DIFFICULTY);
    EXPECT_EQ(reported, (std::vector<std::string>{"STEP_INTRO", "STEP_CHOSE_DIFFICULTY"}));
}

TEST_F(TutorialManagerTest, StepsAreEnteredIgnoredOrSuspendedByTheCurrentRow) {
    tutorial().start();
    send(E::STEP_CHOSE_DIFFICULTY);
    send(E::STEP_LOAD_TUTORIAL_MAP);
    send(E::STEP_READY_TO_ATTACK_P2); // ignored by the map step
    EXPECT_EQ(current(), E::STEP_LOAD_TUTORIAL_MAP);
    EXPECT_FALSE(tutorial().get_suspendedState());
    send(E::STEP_OPEN_CASTLE_POPUP);
    send(E::STEP_OPEN_CASTLE);
    EXPECT_EQ(current(), E::STEP_OPEN_CASTLE);
    // The map step is closed off now: arriving again it suspends the castle step...
    send(E::STEP_LOAD_TUTORIAL_MAP);
    EXPECT_EQ(current(), E::STEP_OPEN_CASTLE);
    EXPECT_EQ(tutorial().get_suspendedState(), std::optional<std::string>(E::STEP_OPEN_CASTLE));
    // ...which the same step then enters and reports again.
    send(E::STEP_OPEN_CASTLE);
    EXPECT_FALSE(tutorial().get_suspendedState());
    EXPECT_EQ(std::count(reported.begin(), reported.end(), "STEP_OPEN_CASTLE"), 2);
}

TEST_F(TutorialManagerTest, TheLastStepEndsTheRunAndTheBusResetDropsTheListener) {
    tutorial().start();
    tutorial().loadNextStep(E::STEP_LOAD_TUTORIAL_MAP_WITH_P2);
    auto view = tutorial().get_view();
    send(E::STEP_END);
    EXPECT_EQ(reported.back(), "STEP_END");
    EXPECT_FALSE(tutorial().get_started());
    EXPECT_FALSE(storedOnGoing());
    EXPECT_EQ(view->parent(), root.get()) << "the view fades out first";
    platform::Tweener::instance().advanceTime(1.1);
    EXPECT_EQ(view->parent(), nullptr);

    tutorial().start();
    events::MainEventDispatcher::reset();
    send(E::STEP_CHOSE_DIFFICULTY);
    EXPECT_EQ(current(), E::STEP_INTRO);
}

} // namespace
