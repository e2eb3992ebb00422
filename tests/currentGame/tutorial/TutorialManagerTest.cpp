/*
 * Follows one TutorialManager through its life: start, steps, the end, the fading view and a
 * second run. Tests move it in two ways: send() goes over the bus, where the current row decides
 * whether the step is entered, ignored or suspends, while loadNextStep() enters a step directly
 * and serves to jump ahead. Ending the run saves the flag, announces EVENT_FINISHED and gives up
 * the listener and the view, which then fades by itself.
 */
#include "TutorialFixture.h"

#include <algorithm>

using namespace currentGame;
using tutorial::TutorialStepEvent;
using E = TutorialStepEvent;

namespace {

using TutorialManagerTest = testsupport::TutorialFixture;

TEST_F(TutorialManagerTest, StartMarksTheSavedGameStopsComputerAttacksAndEntersTheIntro) {
    EXPECT_TRUE(settings::StaticSettings::AI_CAN_ATTACK);
    send(E::STEP_CHOSE_DIFFICULTY); // nobody listens before the start
    tutorial().start();
    EXPECT_TRUE(tutorial().get_started());
    // The stored flag is an optional, so a missing key fails here just as a stored false would.
    EXPECT_EQ(storedOnGoing(), true);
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
    // Held here because the manager lets go of its view when the run ends, while the fade is still
    // to be watched.
    auto view = tutorial().get_view();
    send(E::STEP_END);
    EXPECT_EQ(reported.back(), "STEP_END");
    EXPECT_FALSE(tutorial().get_started());
    EXPECT_EQ(storedOnGoing(), false);
    EXPECT_EQ(view->parent(), root.get()) << "the view fades out first";
    platform::Tweener::instance().advanceTime(1.1);
    EXPECT_EQ(view->parent(), nullptr);

    tutorial().start();
    // The manager isn't told that its registration is gone: it keeps the intro as its current
    // step.
    events::MainEventDispatcher::reset();
    send(E::STEP_CHOSE_DIFFICULTY);
    EXPECT_EQ(current(), E::STEP_INTRO);
}

TEST_F(TutorialManagerTest, StopAnnouncesTheEndFadesTheViewOverOneSecondAndLeavesAttacksOff) {
    int finished = 0;
    bool savedBeforeAnnounced = false;
    platform::Subscriptions listening;
    listening += events::MainEventDispatcher::get_instance().addEventListener(
        tutorial::TutorialManager::EVENT_FINISHED, [&](platform::Event&) {
            ++finished;
            // Read inside the callback to pin the order: the flag must already be stored as false
            // when the event goes out. An empty optional doesn't equal false, so a missing key
            // would fail the test too.
            savedBeforeAnnounced = storedOnGoing() == false;
        });
    tutorial().start();
    tutorial().loadNextStep(E::STEP_LOAD_TUTORIAL_MAP_WITH_P2);
    auto view = tutorial().get_view();
    send(E::STEP_END);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(savedBeforeAnnounced);
    EXPECT_EQ(current(), "none");
    EXPECT_FALSE(tutorial().get_view());
    EXPECT_FALSE(settings::StaticSettings::AI_CAN_ATTACK) << "only the map screen switches attacks on";

    advance(0.5);
    EXPECT_GT(view->alpha(), 0.0);
    EXPECT_LT(view->alpha(), 1.0);
    EXPECT_EQ(view->parent(), root.get());
    // Together 1.1 s, just past the one-second fade; only then does the view leave its parent.
    advance(0.6);
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(root->numChildren(), 0);

    // The run is over: steps are no longer heard, and nothing further is saved or reported.
    const auto reportsAtEnd = reported.size();
    send(E::STEP_INTRO);
    send(E::STEP_END);
    EXPECT_EQ(reported.size(), reportsAtEnd);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(storedOnGoing(), false);
}

TEST_F(TutorialManagerTest, ANewRunDuringTheFadeReplacesTheFadingView) {
    tutorial().start();
    tutorial().loadNextStep(E::STEP_END);
    advance(0.5);
    tutorial().start();
    // The old view is gone at once instead of finishing its fade beside the new one.
    ASSERT_EQ(root->numChildren(), 1);
    EXPECT_EQ(root->getChildAt(0), tutorial().get_view());
    // Runs well beyond the old fade's end, when its completion would remove a view.
    advance(2);
    EXPECT_EQ(root->numChildren(), 1) << "the old fade must not take the new view away";
    EXPECT_DOUBLE_EQ(tutorial().get_view()->alpha(), 1.0);
    EXPECT_EQ(storedOnGoing(), true);
}

// Entering the last step inside a step dispatch unregisters the tutorial mid-dispatch: the bus
// must go on with the listeners of its snapshot, each called once, in registration order.
TEST_F(TutorialManagerTest, StoppingInsideTheStepDispatchLeavesTheOtherListenersTheirCall) {
    auto& bus = events::MainEventDispatcher::get_instance();
    std::vector<std::string> heard;
    auto log = [&heard](const char* who) {
        return [&heard, who](platform::Event& e) {
            // EVENT_FINISHED reaches the same kind of listener but carries no step, so it is
            // logged by name alone.
            const auto* step = dynamic_cast<TutorialStepEvent*>(&e);
            heard.push_back(std::string(who) + (step ? " " + step->get_step() : ""));
        };
    };
    platform::Subscriptions listening;
    listening += bus.addEventListener(E::EVENT_UNLOCK, log("before"));
    // start() registers the tutorial here, between the two other listeners, and the expected order
    // rests on that position: "finished" is sent from inside the tutorial's own call, so it lands
    // between "before" and "after".
    tutorial().start();
    tutorial().loadNextStep(E::STEP_LOAD_TUTORIAL_MAP_WITH_P2);
    listening += bus.addEventListener(E::EVENT_UNLOCK, log("after"));
    listening += bus.addEventListener(tutorial::TutorialManager::EVENT_FINISHED, log("finished"));

    send(E::STEP_END);
    EXPECT_EQ(heard, (std::vector<std::string>{"before TutorialStepEvent::STEP_END", "finished",
                                               "after TutorialStepEvent::STEP_END"}));

    heard.clear();
    send(E::STEP_END);
    EXPECT_EQ(heard, (std::vector<std::string>{"before TutorialStepEvent::STEP_END",
                                               "after TutorialStepEvent::STEP_END"}));
    EXPECT_EQ(std::count(reported.begin(), reported.end(), "STEP_END"), 1);
}

} // namespace
