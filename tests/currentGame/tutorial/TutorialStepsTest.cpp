/*
 * Checks the step table and the rules that pick what a step event does, then replays sequences the
 * screens send. startAt() starts a run and sends a path over the bus; from there a test sends
 * further steps or jumps with loadNextStep(). A step that is entered becomes current, sets the
 * view's text, visibility and highlighted points, and is reported; one that suspends leaves the
 * current step in place and is not reported. Closed-off steps stay closed across runs, so the
 * table of cases rebuilds the fixture after each one.
 */
#include "TutorialFixture.h"

#include "platform/Trace.h"

#include <functional>

using namespace currentGame;
using tutorial::TutorialCoordinate;
using tutorial::TutorialManager;
using tutorial::TutorialStepEvent;
using E = TutorialStepEvent;
using Steps = std::vector<std::string>;
using Points = std::vector<platform::Point>;

namespace {

using TutorialStepsTest = testsupport::TutorialFixture;

// start() already enters the intro, so an empty path stays there and a leading STEP_INTRO changes
// nothing. The steps obey the normal rules: one that isn't a follow-up of the step before leaves
// the run suspended, which some cases do on purpose.
void startAt(const Steps& path) {
    TutorialManager::get_instance().start();
    for (const auto& step : path)
        TutorialStepEvent::send(step);
}

// Analytics reports and saved games keep these texts: a renamed step splits every report after it.
TEST_F(TutorialStepsTest, EveryStepAndEventTypeKeepsItsExactTextUpToAnalytics) {
    // Pairs each constant with its text written out by hand, so changing the constant alone makes
    // the test fail. inTable is false for steps that exist as names but have no row in the
    // tutorial's table.
    struct Row {
        const char* constant;
        const char* exact;
        bool inTable;
    };
    // The end has to stay last, because loading it finishes the run.
    // STEP_LOAD_TUTORIAL_MAP_WITH_P2 carries a trailing blank that belongs to its text, so
    // trimming either side breaks the match.
    const Row rows[] = {
        {E::STEP_INTRO, "TutorialStepEvent::STEP_INTRO", true},
        {E::STEP_CHOSE_DIFFICULTY, "TutorialStepEvent::STEP_CHOSE_DIFFICULTY", true},
        {E::STEP_LOAD_TUTORIAL_MAP, "TutorialStepEvent::STEP_LOAD_TUTORIAL_MAP", true},
        {E::STEP_OPEN_CASTLE_POPUP, "TutorialStepEvent::STEP_OPEN_CASTLE_POPUP", true},
        {E::STEP_OPEN_CASTLE, "TutorialStepEvent::STEP_OPEN_CASTLE", true},
        {E::STEP_BUY_GOLD_MINE, "TutorialStepEvent::STEP_BUY_GOLD_MINE", true},
        {E::STEP_FACTORY_TAB, "TutorialStepEvent::STEP_FACTORY_TAB", true},
        {E::STEP_UNLOCK_PEASANT, "TutorialStepEvent::STEP_UNLOCK_PEASANT", true},
        {E::STEP_TRAIN_TAB, "TutorialStepEvent::STEP_TRAIN_TAB", true},
        {E::STEP_TRAIN_PEASANT, "TutorialStepEvent::STEP_TRAIN_PEASANT", true},
        {E::STEP_TRAINED_PEASANT, "TutorialStepEvent::STEP_TRAINED_PEASANT", true},
        {E::STEP_ARMY_TAB, "TutorialStepEvent::STEP_ARMY_TAB", true},
        {E::STEP_CLOSE_TABS, "TutorialStepEvent::STEP_CLOSE_TABS", true},
        {E::STEP_READY_TO_ATTACK_P2, "TutorialStepEvent::STEP_READY_TO_ATTACK_P2", true},
        {E::STEP_P2_BATTLE_LOADED, "TutorialStepEvent::STEP_P2_BATTLE_LOADED", true},
        {E::STEP_ATTACK_P2, "TutorialStepEvent::STEP_ATTACK_P2", true},
        {E::STEP_P2_READY_TO_BATTLE, "TutorialStepEvent::STEP_P2_READY_TO_BATTLE", true},
        {E::STEP_START_P2_BATTLE, "TutorialStepEvent::STEP_START_P2_BATTLE", true},
        {E::STEP_P2_BATTLE_ENDED, "TutorialStepEvent::STEP_P2_BATTLE_ENDED", true},
        {E::STEP_LOAD_TUTORIAL_MAP_WITH_P2, "TutorialStepEvent::STEP_LOAD_TUTORIAL_MAP_WITH_P2 ", true},
        {E::STEP_MAIN_GATEWAY_OPENED, "TutorialStepEvent::STEP_MAIN_GATEWAY_OPENED", false},
        {E::STEP_INVADE_MAIN, "TutorialStepEvent::STEP_INVADE_MAIN", false},
        {E::STEP_GOODBYE, "TutorialStepEvent::STEP_GOODBYE", false},
        {E::STEP_END, "TutorialStepEvent::STEP_END", true},
    };
    EXPECT_STREQ(E::EVENT_UNLOCK, "TutorialStepEvent::EVENT_UNLOCK");
    EXPECT_STREQ(TutorialManager::EVENT_FINISHED, "TutorialManager::EVENT_FINISHED");
    EXPECT_STREQ(TutorialManager::LAST_STEP, "TutorialStepEvent::STEP_END");
    // The event type doesn't name the step, which travels inside the event; one listener on
    // EVENT_UNLOCK is therefore enough.
    EXPECT_EQ(TutorialStepEvent(E::STEP_END).type(), "TutorialStepEvent::EVENT_UNLOCK");

    tutorial().start();
    EXPECT_EQ(storedOnGoing(), true) << "the saved game keeps the run under \"onGoingTutorial\"";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.exact);
        EXPECT_STREQ(row.constant, row.exact);
        EXPECT_EQ(tutorial().row(row.exact) != nullptr, row.inTable);
        if (!row.inTable) continue;
        // loadNextStep() enters a step without asking whether it is a follow-up, so the loop can
        // walk the list in any order that ends with STEP_END.
        tutorial().loadNextStep(row.exact);
        EXPECT_EQ(pages.back(), std::string(STEP_PAGE) + row.exact);
        EXPECT_EQ(social->calls.back(), std::string("tutorial|") + row.exact + "|yes");
    }
    // The intro is counted twice, by start() and by its own row: 1 + 21 = 22. Three of the 24
    // constants have no row.
    EXPECT_EQ(social->calls.size(), 22u) << "the intro of the start, then each of the 21 rows";
}

// The rules of a step event, each from a state the screens can reach.
TEST_F(TutorialStepsTest, AStepEventEntersSuspendsOrChangesNothingByTheCurrentRow) {
    // One rule per case: setup brings the tutorial to a state, step is the event under test, and
    // the rest is what must hold afterwards. "none" means no value; reports lists only what the
    // step itself added, without the common prefix.
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::string step;
        bool onBus; // else handed to the handler directly
        std::string current;
        std::string suspended;
        Steps reports;
    };
    const Steps toMap = {E::STEP_CHOSE_DIFFICULTY, E::STEP_LOAD_TUTORIAL_MAP};
    const Steps toCastle = {E::STEP_CHOSE_DIFFICULTY, E::STEP_LOAD_TUTORIAL_MAP, E::STEP_OPEN_CASTLE_POPUP,
                            E::STEP_OPEN_CASTLE};
    // The last step has no row, so it isn't entered: the path ends with the map step both current
    // and suspended.
    const Steps toMapSuspended = {E::STEP_CHOSE_DIFFICULTY, E::STEP_LOAD_TUTORIAL_MAP,
                                  E::STEP_MAIN_GATEWAY_OPENED};
    auto path = [](Steps steps) { return [steps] { startAt(steps); }; };
    const Case cases[] = {
        {"before the start nothing is heard", [] {}, E::STEP_CHOSE_DIFFICULTY, true, "none", "none", {}},
        {"without a current step the intro is entered, whatever the step",
         [] {},
         E::STEP_LOAD_TUTORIAL_MAP,
         false,
         E::STEP_INTRO,
         "none",
         {"STEP_INTRO"}},
        {"the current step again changes nothing", path({}), E::STEP_INTRO, true, E::STEP_INTRO, "none", {}},
        {"the suspended current step is entered again",
         path(toMapSuspended),
         E::STEP_LOAD_TUTORIAL_MAP,
         true,
         E::STEP_LOAD_TUTORIAL_MAP,
         "none",
         {"STEP_LOAD_TUTORIAL_MAP"}},
        {"a follow-up is entered",
         path({E::STEP_CHOSE_DIFFICULTY}),
         E::STEP_LOAD_TUTORIAL_MAP,
         true,
         E::STEP_LOAD_TUTORIAL_MAP,
         "none",
         {"STEP_LOAD_TUTORIAL_MAP"}},
        {"the attack follows the map at once",
         path(toMap),
         E::STEP_ATTACK_P2,
         true,
         E::STEP_ATTACK_P2,
         "none",
         {"STEP_ATTACK_P2"}},
        {"the attack follows the castle popup at once",
         path({E::STEP_CHOSE_DIFFICULTY, E::STEP_LOAD_TUTORIAL_MAP, E::STEP_OPEN_CASTLE_POPUP}),
         E::STEP_ATTACK_P2,
         true,
         E::STEP_ATTACK_P2,
         "none",
         {"STEP_ATTACK_P2"}},
        {"a follow-up of a suspended step is entered",
         path(toMapSuspended),
         E::STEP_OPEN_CASTLE_POPUP,
         true,
         E::STEP_OPEN_CASTLE_POPUP,
         "none",
         {"STEP_OPEN_CASTLE_POPUP"}},
        {"a step ahead of the follow-ups suspends",
         path({}),
         E::STEP_LOAD_TUTORIAL_MAP,
         true,
         E::STEP_INTRO,
         E::STEP_INTRO,
         {}},
        {"a step closed off by the current one suspends",
         path(toCastle),
         E::STEP_LOAD_TUTORIAL_MAP,
         true,
         E::STEP_OPEN_CASTLE,
         E::STEP_OPEN_CASTLE,
         {}},
        {"a step without a row suspends",
         path(toMap),
         E::STEP_MAIN_GATEWAY_OPENED,
         true,
         E::STEP_LOAD_TUTORIAL_MAP,
         E::STEP_LOAD_TUTORIAL_MAP,
         {}},
        {"the map step ignores the attack popup",
         path(toMap),
         E::STEP_READY_TO_ATTACK_P2,
         true,
         E::STEP_LOAD_TUTORIAL_MAP,
         "none",
         {}},
        {"the close-tabs step ignores the map",
         path({E::STEP_CHOSE_DIFFICULTY, E::STEP_LOAD_TUTORIAL_MAP, E::STEP_OPEN_CASTLE_POPUP,
               E::STEP_OPEN_CASTLE, E::STEP_CLOSE_TABS}),
         E::STEP_LOAD_TUTORIAL_MAP,
         true,
         E::STEP_CLOSE_TABS,
         "none",
         {}},
        {"an ignored step leaves a suspension as it is",
         path(toMapSuspended),
         E::STEP_READY_TO_ATTACK_P2,
         true,
         E::STEP_LOAD_TUTORIAL_MAP,
         E::STEP_LOAD_TUTORIAL_MAP,
         {}},
        {"a follow-up closed off in an earlier run suspends",
         [toCastle] {
             // The first run reaches the castle step, which closes off the map step, and then
             // ends. Starting again doesn't reopen it: the map step is normally a follow-up of the
             // difficulty choice, yet here it suspends that choice instead of being entered.
             startAt(toCastle);
             TutorialManager::get_instance().loadNextStep(E::STEP_END);
             startAt({E::STEP_CHOSE_DIFFICULTY});
         },
         E::STEP_LOAD_TUTORIAL_MAP,
         true,
         E::STEP_CHOSE_DIFFICULTY,
         E::STEP_CHOSE_DIFFICULTY,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup();
        // Taken after the setup, so the reports of the path itself are left out of the comparison
        // below.
        const auto before = reported.size();
        // Built before sending, because entering the step would change the current one. With no
        // current step the line reads, for instance, "UNLOCK?: null ->
        // TutorialStepEvent::STEP_LOAD_TUTORIAL_MAP"; the trace says "null" where the fixture's
        // helper says "none".
        const std::string trace =
            "UNLOCK?: " + tutorial().get_currentStep().value_or("null") + " -> " + c.step;
        // The trace is written whenever the handler runs, even for a step that then changes
        // nothing. On the bus it runs only once the tutorial has started; handed over directly, it
        // runs regardless.
        const bool heard = !c.onBus || tutorial().get_started();
        platform::TraceCapture traces;
        if (c.onBus) {
            send(c.step);
        } else {
            // Calling the handler is the way to meet it without a current step, as start()
            // registers the listener and enters the intro together.
            TutorialStepEvent event(c.step);
            tutorial().onUnlock(event);
        }
        EXPECT_EQ(current(), c.current);
        EXPECT_EQ(suspended(), c.suspended);
        EXPECT_EQ(Steps(reported.begin() + static_cast<std::ptrdiff_t>(before), reported.end()), c.reports);
        EXPECT_EQ(traces.contains(trace), heard) << trace;
        // Also clears the closed-off steps, which would otherwise reach into the next case.
        restartWorld();
    }
}

TEST_F(TutorialStepsTest, HighlightedSpotsReachTheViewOnlyWhileRunningAndInTheRowsOrder) {
    tutorial().registerCoordinate(TutorialCoordinate::SECOND_CASTLE, {1, 1}); // not running: dropped
    startAt({E::STEP_CHOSE_DIFFICULTY});
    tutorial().registerCoordinate(TutorialCoordinate::FIRST_CASTLE, {120, 220});
    auto& view = *tutorial().get_view();
    EXPECT_TRUE(view.lastPoints().empty()) << "the choice highlights nothing, so it is only stored";
    send(E::STEP_LOAD_TUTORIAL_MAP);
    EXPECT_EQ(view.lastPoints(), (Points{{120, 220}}));
    EXPECT_TRUE(view.lastVisible());
    EXPECT_EQ(view.lastText(), tutorial().row(E::STEP_LOAD_TUTORIAL_MAP)->text);
    // Registering a spot again replaces its point, and as the current row highlights it, the view
    // is updated straight away.
    tutorial().registerCoordinate(TutorialCoordinate::FIRST_CASTLE, {130, 225}); // the map was rebuilt
    EXPECT_EQ(view.lastPoints(), (Points{{130, 225}}));

    // Spots without a point are left out; the ones given keep the row's order.
    tutorial().loadNextStep(E::STEP_READY_TO_ATTACK_P2);
    // Empty although the first castle has a point, since this row doesn't use it. The second
    // castle's early {1, 1} was dropped; had it been kept, it would show up here.
    EXPECT_TRUE(view.lastPoints().empty());
    // Registered in the opposite order to the row: the button first, the castle second. The view
    // still gets the castle first.
    tutorial().registerCoordinate(TutorialCoordinate::ATTACK_DETAIL_BUTTON, {5, 6});
    tutorial().registerCoordinate(TutorialCoordinate::SECOND_CASTLE, {300, 180});
    EXPECT_EQ(view.lastPoints(), (Points{{300, 180}, {5, 6}}));
    // Entering a silent step hides the view and clears the text of the previous one.
    tutorial().loadNextStep(E::STEP_ATTACK_P2);
    EXPECT_FALSE(view.lastVisible());
    EXPECT_EQ(view.lastText(), "");
}

// Each row of the table teaches something, but the choice, the attack and the end pass silently.
TEST_F(TutorialStepsTest, EveryVisibleStepHasALessonAndTheSilentOnesNone) {
    const Steps silent = {E::STEP_CHOSE_DIFFICULTY, E::STEP_ATTACK_P2, E::STEP_END};
    for (const char* step : {E::STEP_INTRO,
                             E::STEP_CHOSE_DIFFICULTY,
                             E::STEP_LOAD_TUTORIAL_MAP,
                             E::STEP_OPEN_CASTLE_POPUP,
                             E::STEP_OPEN_CASTLE,
                             E::STEP_BUY_GOLD_MINE,
                             E::STEP_FACTORY_TAB,
                             E::STEP_UNLOCK_PEASANT,
                             E::STEP_TRAIN_TAB,
                             E::STEP_TRAIN_PEASANT,
                             E::STEP_TRAINED_PEASANT,
                             E::STEP_ARMY_TAB,
                             E::STEP_CLOSE_TABS,
                             E::STEP_READY_TO_ATTACK_P2,
                             E::STEP_ATTACK_P2,
                             E::STEP_P2_BATTLE_LOADED,
                             E::STEP_P2_READY_TO_BATTLE,
                             E::STEP_START_P2_BATTLE,
                             E::STEP_P2_BATTLE_ENDED,
                             E::STEP_LOAD_TUTORIAL_MAP_WITH_P2,
                             E::STEP_END}) {
        SCOPED_TRACE(step);
        const auto* row = tutorial().row(step);
        ASSERT_TRUE(row);
        const bool isSilent = std::find(silent.begin(), silent.end(), step) != silent.end();
        // Visibility and text must agree: a visible row with no text would show an empty lesson,
        // and a hidden row with text would hold one that is never seen.
        EXPECT_EQ(row->visible, !isSilent);
        EXPECT_EQ(row->text.empty(), isSilent);
    }
}

// What the difficulty screen, the campaign map and its tooltip send on a first game, in order.
TEST_F(TutorialStepsTest, AFirstGameUpToTheOwnCastleFollowsTheScreensSteps) {
    startAt({E::STEP_INTRO});       // the difficulty screen is built
    send(E::STEP_CHOSE_DIFFICULTY); // a difficulty is chosen and saved
    // Both spots arrive while the difficulty step is current and are only stored, ready for the
    // steps that highlight them.
    tutorial().registerCoordinate(TutorialCoordinate::FIRST_CASTLE, {120, 220}); // the map is built
    tutorial().registerCoordinate(TutorialCoordinate::SECOND_CASTLE, {300, 180});
    send(E::STEP_LOAD_TUTORIAL_MAP);  // ...and shown
    send(E::STEP_OPEN_CASTLE_POPUP);  // tooltip on P1
    send(E::STEP_READY_TO_ATTACK_P2); // tooltip on P2: not a follow-up
    EXPECT_EQ(suspended(), E::STEP_OPEN_CASTLE_POPUP);
    // The popup step is suspended, so sending it enters it anew: its spot is highlighted again and
    // it is reported a second time, which is the double entry below.
    send(E::STEP_OPEN_CASTLE_POPUP); // back on P1
    EXPECT_EQ(tutorial().get_view()->lastPoints(), (Points{{120, 220}}));
    send(E::STEP_OPEN_CASTLE); // second tap on the own castle
    EXPECT_EQ(reported, (Steps{"STEP_INTRO", "STEP_CHOSE_DIFFICULTY", "STEP_LOAD_TUTORIAL_MAP",
                               "STEP_OPEN_CASTLE_POPUP", "STEP_OPEN_CASTLE_POPUP", "STEP_OPEN_CASTLE"}));
    EXPECT_EQ(current(), E::STEP_OPEN_CASTLE);
    EXPECT_TRUE(tutorial().get_started());
    EXPECT_EQ(storedOnGoing(), true);
    EXPECT_FALSE(settings::StaticSettings::AI_CAN_ATTACK);
}

// The battle for P2 replaces the bus, and with it the tutorial's only registration: what the map
// sends afterwards goes unheard and the run stays where the attack left it.
TEST_F(TutorialStepsTest, AFirstGameThroughTheBattleForP2StaysAtTheAttack) {
    startAt({E::STEP_INTRO, E::STEP_CHOSE_DIFFICULTY, E::STEP_LOAD_TUTORIAL_MAP});
    send(E::STEP_READY_TO_ATTACK_P2);        // first tap on P2, ignored by the map step
    send(E::STEP_ATTACK_P2);                 // second tap: the battle starts...
    events::MainEventDispatcher::reset();    // ...and its screen replaces the bus
    send(E::STEP_LOAD_TUTORIAL_MAP_WITH_P2); // back on the map with P2 won
    // Falls due within the 3.5 s run below, so its absence from the reports shows that it went
    // unheard, not that it was never sent.
    platform::Tweener::instance().delayedCall(3, [] { TutorialStepEvent::send(E::STEP_END); });
    advance(3.5);
    EXPECT_EQ(reported,
              (Steps{"STEP_INTRO", "STEP_CHOSE_DIFFICULTY", "STEP_LOAD_TUTORIAL_MAP", "STEP_ATTACK_P2"}));
    EXPECT_EQ(current(), E::STEP_ATTACK_P2);
    EXPECT_TRUE(tutorial().get_started());
    EXPECT_EQ(storedOnGoing(), true);
}

// The closing steps as the map sends them: the one with the trailing blank, the end 3 s later.
TEST_F(TutorialStepsTest, TheMapsClosingStepsEndTheRunThreeSecondsLater) {
    startAt({});
    tutorial().loadNextStep(E::STEP_P2_BATTLE_ENDED);
    // Written out rather than taken from the constant: the blank at the end has to match the
    // table's key exactly.
    send("TutorialStepEvent::STEP_LOAD_TUTORIAL_MAP_WITH_P2 ");
    platform::Tweener::instance().delayedCall(3, [] { TutorialStepEvent::send(E::STEP_END); });
    EXPECT_EQ(current(), E::STEP_LOAD_TUTORIAL_MAP_WITH_P2);
    EXPECT_EQ(tutorial().get_view()->lastText(), tutorial().row(E::STEP_LOAD_TUTORIAL_MAP_WITH_P2)->text);
    // 2.9 s stays short of the delay and 0.2 s more passes it, which pins the end to about 3 s.
    advance(2.9);
    EXPECT_TRUE(tutorial().get_started());
    advance(0.2);
    EXPECT_FALSE(tutorial().get_started());
    EXPECT_EQ(reported,
              (Steps{"STEP_INTRO", "STEP_P2_BATTLE_ENDED", "STEP_LOAD_TUTORIAL_MAP_WITH_P2 ", "STEP_END"}));
    EXPECT_EQ(storedOnGoing(), false);
}

} // namespace
