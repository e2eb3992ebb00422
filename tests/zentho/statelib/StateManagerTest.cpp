/*
 * Drives the state manager frame by frame with probe states that write each call they get into one
 * shared log, so the tests can compare the exact order of calls. A probe returns a chosen exit
 * code from its update, the manager performs the switch that code names, and the test then looks
 * at the log, the current state and the stack. Window events, the clock, notifications and
 * analytics are process-wide services, which the fixture replaces or resets around each test.
 * Stacks are written bottom first throughout.
 */
#include "zentho/statelib/StateManager.h"
#include "../../support/TempDir.h"
#include "currentGame/gamestate/GameState.h"
#include "platform/Clock.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "platform/UserDataDir.h"
#include "platform/WindowEvents.h"
#include "platform/display/Quad.h"
#include "zentho/facades/AnalyticsFacade.h"
#include "zentho/facades/LocalNotificationsFacade.h"
#include "zentho/gamestate/GameStateManager.h"
#include "zentho/skeletal/animation/WorldClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace zentho::statelib;
using zentho::facades::AnalyticsFacade;
using zentho::facades::LocalNotificationsFacade;
using zentho::gamestate::GameStateManager;
using zentho::skeletal::animation::WorldClock;

namespace {

using Log = std::vector<std::string>;

// Records every call the manager makes, as "name.call".
class Probe : public State {
public:
    // The log is held by reference and must outlive the probe. The keepsUpdating flag is set on
    // the base class, and it decides whether the manager still updates and paints this state while
    // it is stacked.
    Probe(std::string id, Log& log, bool keepsUpdating = false) : _id(std::move(id)), _log(log) {
        _continueUpdatingWhileInStack = keepsUpdating;
    }
    // The exit code the next update returns. A test sets it just before calling the manager.
    int code = CONTINUE;
    // The game record that was current while init ran, kept so a test can prove it was set before
    // the first state started.
    std::shared_ptr<zentho::gamestate::IGameState> recordAtInit;
    int update() override {
        _log.push_back(_id + ".update");
        // The code is copied before it is reset. Without the reset, a state that keeps updating on
        // the stack would ask for its switch a second time in the same frame.
        const int c = code;
        code = CONTINUE; // a screen asks for its switch once
        return c;
    }
    void show() override { _log.push_back(_id + ".show"); }
    void hide() override { _log.push_back(_id + ".hide"); }
    void paint() override { _log.push_back(_id + ".paint"); }
    void init(std::shared_ptr<platform::DisplayObjectContainer> c) override {
        State::init(std::move(c));
        _log.push_back(_id + ".init");
        recordAtInit = GameStateManager::get_instance().get_gameState();
    }
    // The base call comes first and drops the next state, so a destroyed probe no longer names its
    // successor.
    void destroy() override {
        State::destroy();
        _log.push_back(_id + ".destroy");
    }
    // The reset count is written into the entry at the moment of the call. That shows whether the
    // notifications were reset before or after this state heard of the activation.
    void onActivate(platform::Event& e) override {
        State::onActivate(e);
        _log.push_back(_id + ".activate(reset=" +
                       std::to_string(LocalNotificationsFacade::get_instance().resetCount()) + ")");
    }
    void onDeactivate(platform::Event& e) override {
        State::onDeactivate(e);
        _log.push_back(_id + ".deactivate");
    }
    void onResize(platform::Event&) override { _log.push_back(_id + ".resize"); }
    void onResumedFromLocalNotification(platform::Event&) override { _log.push_back(_id + ".resumed"); }

private:
    std::string _id;
    Log& _log;
};

// Adds up the seconds it is stepped by, so one number shows both how often and how far the
// animation clock moved.
struct Animated : zentho::skeletal::animation::IAnimatable {
    double total = 0;
    void advanceTime(double seconds) override { total += seconds; }
};

// Marks in the log the point in the frame where the always-updated objects run, relative to the
// switch and to the stacked states.
struct Counter : IAlwaysUpdatable {
    Log& log;
    explicit Counter(Log& l) : log(l) {}
    void update() override { log.push_back("always.update"); }
};

class StateManagerTest : public ::testing::Test {
protected:
    // The data folder and the clock are replaced before the manager is built, so nothing it does
    // from its construction on meets the real ones. The resets clear what an earlier test may have
    // left in the singletons.
    void SetUp() override {
        platform::UserDataDir::setOverride(dir.path());
        platform::Services::setClock(clock);
        GameStateManager::resetInstance();
        WorldClock::reset();
        State::resetPause();
        platform::WindowEvents::reset();
        LocalNotificationsFacade::reset();
        AnalyticsFacade::reset();
        root = std::make_shared<platform::Sprite>();
        manager = std::make_unique<StateManager>(root.get());
    }
    // The manager goes first, while the window dispatcher, the clock and the replaced services it
    // may use are still in place. The overrides are taken away last.
    void TearDown() override {
        manager.reset();
        platform::WindowEvents::reset();
        State::resetPause();
        WorldClock::reset();
        GameStateManager::resetInstance();
        platform::UserDataDir::clearOverride();
        platform::Services::reset();
    }
    void start(const StatePtr& first, bool listenToWindow = true) {
        manager->init(first, record, listenToWindow);
    }
    std::shared_ptr<Probe> probe(const std::string& id, bool keepsUpdating = false) {
        return std::make_shared<Probe>(id, log, keepsUpdating);
    }
    // Starts with `first` current and `stacked` pushed by NEXT, bottom first; clears the log.
    void startWith(const std::shared_ptr<Probe>& first, const std::vector<std::shared_ptr<Probe>>& stacked) {
        // The chain runs from the bottom of the stack up to the state that ends as current. For
        // cur over s and t it is s, t, cur: s is started, then s asks for t and t asks for cur,
        // each in an update of its own. The stack is thus built by real switches, and each state
        // in it has been initialised.
        std::vector<std::shared_ptr<Probe>> chain = stacked;
        chain.push_back(first);
        start(chain.front());
        // Each state but the last makes one switch; with nothing stacked the loop does not run.
        for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
            chain[i]->set_nextState(chain[i + 1]);
            chain[i]->code = State::NEXT;
            manager->update();
        }
        // Added only after the chain is built, and the log is cleared next, so a test's log starts
        // with its own first call.
        manager->addAlwaysUpdatable(std::make_shared<Counter>(log));
        log.clear();
    }
    std::vector<std::string> stackIds() const {
        std::vector<std::string> ids;
        for (const auto& s : manager->stack())
            ids.push_back(name(s));
        return ids;
    }
    // Looks a state up by identity. A state that was not entered in the named list, or a null one,
    // comes out as "?", which makes a comparison with expected names fail visibly.
    std::string name(const StatePtr& s) const {
        for (const auto& [id, p] : named)
            if (p == s) return id;
        return "?";
    }

    testsupport::TempDir dir;
    // Time moves only when a test advances it, so animation steps have exact lengths.
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    std::shared_ptr<currentGame::gamestate::GameState> record =
        std::make_shared<currentGame::gamestate::GameState>();
    // Declared before the manager and the named list, and so destroyed after them: probes they
    // hold never outlive the log they refer to.
    Log log;
    std::shared_ptr<platform::Sprite> root;
    std::unique_ptr<StateManager> manager;
    std::vector<std::pair<std::string, StatePtr>> named;
};

} // namespace

TEST_F(StateManagerTest, FirstStateIsInitialisedInTheContainerAndShownButNotStacked) {
    auto a = probe("a");
    start(a);
    EXPECT_EQ(log, (Log{"a.init", "a.show"}));
    EXPECT_EQ(a->recordAtInit, record); // the saved game is in place before the first state starts
    EXPECT_FALSE(GameStateManager::get_instance().store().isFirstTime()); // defaults written on a first run
    EXPECT_EQ(manager->currentState(), a);
    EXPECT_TRUE(manager->stack().empty());
    EXPECT_EQ(root->numChildren(), 1);
    EXPECT_EQ(root->getChildAt(0), manager->stateContainer());
}

// One row per exit code: the states below the current one (bottom first), the calls the switch makes
// and what is current and stacked afterwards.
struct SwitchCase {
    // Shown by PrintTo in place of the raw bytes googletest would print for this type.
    const char* label;
    int code;
    std::vector<std::string> stacked;
    // When false, the current state names no next state, which is how the rows for a NEXT code
    // without a target are made.
    bool withNext;
    // The full log of one update, compared entry by entry, so an extra or a swapped call fails the
    // row too.
    Log calls;
    std::string current;
    std::vector<std::string> stackAfter;
    friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.label; }
};

class ExitCodes : public StateManagerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ExitCodes, PerformTheNamedSwitch) {
    const SwitchCase& c = GetParam();
    std::vector<std::shared_ptr<Probe>> stacked;
    // Probes are registered under their ids before the switch, because the results are compared by
    // name.
    for (const auto& id : c.stacked) {
        stacked.push_back(probe(id));
        named.emplace_back(id, stacked.back());
    }
    auto cur = probe("cur");
    named.emplace_back("cur", cur);
    auto next = probe("next");
    named.emplace_back("next", next);
    startWith(cur, stacked);
    if (c.withNext) cur->set_nextState(next);
    cur->code = c.code;
    platform::TraceCapture traces;
    // A single update both runs the current state and performs the switch it asks for.
    manager->update();
    EXPECT_EQ(log, c.calls) << c.label;
    EXPECT_EQ(name(manager->currentState()), c.current) << c.label;
    EXPECT_EQ(stackIds(), c.stackAfter) << c.label;
}

// Reading the NEXT row: next is initialised and shown before cur is hidden, and cur goes on top,
// so the stack grows from s to s, cur. PREVIOUS works the other way: cur is destroyed first, then
// t is shown and leaves the stack. SWITCH_WITH_PREVIOUS lets t and cur trade places, so the depth
// stays 2. The always-updated object runs last in each row but one: that switch on an empty stack
// ends the update early.
INSTANTIATE_TEST_SUITE_P(
    StateManager, ExitCodes,
    ::testing::Values(
        SwitchCase{"NEXT",
                   State::NEXT,
                   {"s"},
                   true,
                   {"cur.update", "next.init", "next.show", "cur.hide", "always.update"},
                   "next",
                   {"s", "cur"}},
        SwitchCase{"PREVIOUS",
                   State::PREVIOUS,
                   {"s", "t"},
                   false,
                   {"cur.update", "cur.destroy", "t.show", "always.update"},
                   "t",
                   {"s"}},
        SwitchCase{"PREVIOUS with an empty stack keeps the current state",
                   State::PREVIOUS,
                   {},
                   false,
                   {"cur.update", "always.update"},
                   "cur",
                   {}},
        SwitchCase{"EXIT", State::EXIT, {"s"}, true, {"cur.update", "always.update"}, "cur", {"s"}},
        SwitchCase{"CONTINUE", State::CONTINUE, {"s"}, true, {"cur.update", "always.update"}, "cur", {"s"}},
        SwitchCase{"NEXT_AND_DESTROY destroys bottom first, the leaving state last, never hides it",
                   State::NEXT_AND_DESTROY,
                   {"s", "t"},
                   true,
                   {"cur.update", "s.destroy", "t.destroy", "cur.destroy", "next.init", "next.show",
                    "always.update"},
                   "next",
                   {}},
        SwitchCase{"NEXT_WITHOUT_HIDE",
                   State::NEXT_WITHOUT_HIDE,
                   {},
                   true,
                   {"cur.update", "next.init", "next.show", "always.update"},
                   "next",
                   {"cur"}},
        SwitchCase{"NEXT_AND_DESTROY_WITHOUT_INIT",
                   State::NEXT_AND_DESTROY_WITHOUT_INIT,
                   {"s"},
                   true,
                   {"cur.update", "s.destroy", "cur.destroy", "next.show", "always.update"},
                   "next",
                   {}},
        SwitchCase{"CONTINUE_BUT_DROP_STACK",
                   State::CONTINUE_BUT_DROP_STACK,
                   {"s", "t"},
                   false,
                   {"cur.update", "s.destroy", "t.destroy", "always.update"},
                   "cur",
                   {}},
        SwitchCase{"SWITCH_WITH_PREVIOUS",
                   State::SWITCH_WITH_PREVIOUS,
                   {"s", "t"},
                   false,
                   {"cur.update", "t.show", "cur.hide", "always.update"},
                   "t",
                   {"s", "cur"}},
        SwitchCase{"SWITCH_WITH_PREVIOUS with an empty stack ends the frame's update",
                   State::SWITCH_WITH_PREVIOUS,
                   {},
                   false,
                   {"cur.update"},
                   "cur",
                   {}},
        SwitchCase{"NEXT without a next state counts as CONTINUE",
                   State::NEXT,
                   {"s"},
                   false,
                   {"cur.update", "always.update"},
                   "cur",
                   {"s"}},
        SwitchCase{"NEXT_AND_DESTROY without a next state destroys nothing",
                   State::NEXT_AND_DESTROY,
                   {"s"},
                   false,
                   {"cur.update", "always.update"},
                   "cur",
                   {"s"}}));

TEST_F(StateManagerTest, MissingNextStateIsTraced) {
    auto cur = probe("cur");
    start(cur);
    // The code needs a next state and none is set, so the manager must trace it and carry on with
    // the same state.
    cur->code = State::NEXT_WITHOUT_HIDE;
    platform::TraceCapture traces;
    manager->update();
    EXPECT_TRUE(traces.contains("names no next state"));
    EXPECT_EQ(manager->currentState(), cur);
}

TEST_F(StateManagerTest, NextStateAlreadyHeldIsNotEnteredAgain) {
    auto s = probe("s"), cur = probe("cur");
    startWith(cur, {s});
    platform::TraceCapture traces;
    // Tries a stacked state first and then the current one. NEXT_AND_DESTROY is the hard case,
    // since it would destroy the very state it is about to enter; the log shows that the refusal
    // comes before any destroy.
    for (const StatePtr& again : {StatePtr(s), StatePtr(cur)}) {
        cur->set_nextState(again);
        cur->code = State::NEXT_AND_DESTROY;
        manager->update();
    }
    EXPECT_EQ(log, (Log{"cur.update", "always.update", "cur.update", "always.update"}));
    EXPECT_EQ(manager->currentState(), cur);
    EXPECT_EQ(manager->stack().size(), 1u);
    EXPECT_TRUE(traces.contains("already current or stacked"));
    // The loop left cur naming itself as its next state; the link is cut so that the probe holds
    // no reference to itself.
    cur->set_nextState(nullptr);
}

TEST_F(StateManagerTest, PreviousSkipsAndDestroysAbstractStates) {
    auto s = probe("s"), t = probe("t"), cur = probe("cur");
    // An abstract state is passed over on the way back. Here t is on top, so PREVIOUS destroys
    // cur, then t, and shows s, which leaves the stack empty.
    t->set_isAbstractState(true);
    startWith(cur, {s, t});
    cur->code = State::PREVIOUS;
    manager->update();
    EXPECT_EQ(log, (Log{"cur.update", "cur.destroy", "t.destroy", "s.show", "always.update"}));
    EXPECT_EQ(manager->currentState(), s);
    EXPECT_TRUE(manager->stack().empty());
}

TEST_F(StateManagerTest, PreviousOverOnlyAbstractStatesKeepsEverything) {
    auto t = probe("t"), cur = probe("cur");
    // With only an abstract state below there is nowhere to go back to. The manager has to find
    // that out before destroying anything, since neither cur nor t may be lost.
    t->set_isAbstractState(true);
    startWith(cur, {t});
    cur->code = State::PREVIOUS;
    platform::TraceCapture traces;
    manager->update();
    EXPECT_EQ(log, (Log{"cur.update", "always.update"}));
    EXPECT_EQ(manager->currentState(), cur);
    EXPECT_EQ(manager->stack().size(), 1u);
}

TEST_F(StateManagerTest, StackedStatesThatKeepUpdatingRunAfterTheSwitchIncludingOnePushedNow) {
    // cur is updated twice in this frame: once as the current state, then again from the stack it
    // was just pushed on. Its second update returns CONTINUE because the probe clears its code.
    // idle was made without the flag, so it is neither updated nor painted. Painting starts with
    // the current state and then takes the stack bottom first.
    auto bottom = probe("bottom", true), idle = probe("idle"), cur = probe("cur", true), next = probe("next");
    startWith(cur, {bottom, idle});
    cur->set_nextState(next);
    cur->code = State::NEXT;
    manager->update();
    manager->paint();
    EXPECT_EQ(log, (Log{"cur.update", "next.init", "next.show", "cur.hide", "bottom.update", "cur.update",
                        "always.update", "next.paint", "bottom.paint", "cur.paint"}));
}

TEST_F(StateManagerTest, ComingBackFromTheStackShowsWithoutInit) {
    auto s = probe("s"), cur = probe("cur");
    startWith(cur, {s});
    cur->code = State::SWITCH_WITH_PREVIOUS;
    manager->update();
    // The first update made s current and put cur on the stack. Clearing the log here leaves only
    // the way back, which must show cur without a second init.
    s->code = State::SWITCH_WITH_PREVIOUS;
    log.clear();
    manager->update();
    EXPECT_EQ(log, (Log{"s.update", "cur.show", "s.hide", "always.update"}));
    EXPECT_EQ(manager->currentState(), cur);
}

TEST_F(StateManagerTest, DestroyedStatesStayAllocatedUntilTheFrameEnds) {
    auto cur = probe("cur"), next = probe("next");
    startWith(cur, {});
    // A weak pointer watches without keeping the state alive, and the test's own reference is
    // dropped below. What still holds the state after the update is then the manager, which lets
    // go of it in paint.
    std::weak_ptr<Probe> watch = cur;
    cur->set_nextState(next);
    cur->code = State::NEXT_AND_DESTROY;
    cur.reset();
    manager->update();
    EXPECT_FALSE(watch.expired());
    manager->paint();
    EXPECT_TRUE(watch.expired());
}

TEST_F(StateManagerTest, LifeCycleEventsReachTheCurrentStateThenTheStackBottomFirst) {
    auto s = probe("s"), t = probe("t"), cur = probe("cur");
    startWith(cur, {s, t});
    // Events are sent through the global window dispatcher, not to the manager directly, so the
    // test also covers the listeners set up by init.
    auto& window = platform::WindowEvents::dispatcher();
    platform::Event deactivate(platform::WindowEvents::DEACTIVATE);
    window.dispatchEvent(deactivate);
    EXPECT_TRUE(manager->suspended());
    EXPECT_TRUE(State::get_inPause());
    platform::ResizeEvent resize(1024, 768);
    window.dispatchEvent(resize);
    // Counted just before the event, since earlier steps may have reset the notifications too.
    const int resetsBefore = LocalNotificationsFacade::get_instance().resetCount();
    platform::Event activate(platform::WindowEvents::ACTIVATE);
    window.dispatchEvent(activate);
    EXPECT_FALSE(manager->suspended());
    EXPECT_FALSE(State::get_inPause());
    // All three states must see the same count, one higher than before: the reset happens once and
    // ahead of the first state.
    const std::string r = "(reset=" + std::to_string(resetsBefore + 1) + ")";
    EXPECT_EQ(log, (Log{"cur.deactivate", "s.deactivate", "t.deactivate", "cur.resize", "s.resize",
                        "t.resize", "cur.activate" + r, "s.activate" + r, "t.activate" + r}));
}

TEST_F(StateManagerTest, ResizeLeavesTheRootUnscaled) {
    start(probe("cur"));
    platform::ResizeEvent resize(1600, 960);
    platform::WindowEvents::dispatcher().dispatchEvent(resize);
    EXPECT_EQ(root->scaleX(), 1);
    EXPECT_EQ(root->scaleY(), 1);
}

TEST_F(StateManagerTest, PaintStepsTheAnimationClockExceptWhileSuspended) {
    start(probe("cur"));
    auto animated = std::make_shared<Animated>();
    // Time reaches animated objects in seconds: the 20 ms below arrive as 0.02.
    WorldClock::clock().add(animated);
    clock->advanceMs(20);
    manager->paint();
    EXPECT_NEAR(animated->total, 0.02, 1e-9);
    platform::Event deactivate(platform::WindowEvents::DEACTIVATE),
        activate(platform::WindowEvents::ACTIVATE);
    platform::WindowEvents::dispatcher().dispatchEvent(deactivate);
    // Ten seconds pass while suspended. They are not lost: the paint after activation steps by 10,
    // and 0.02 + 10 gives the 10.02 expected at the end.
    clock->advanceMs(10000);
    manager->update(); // states keep updating while suspended
    manager->paint();
    EXPECT_NEAR(animated->total, 0.02, 1e-9);
    platform::WindowEvents::dispatcher().dispatchEvent(activate);
    manager->paint(); // the first step after the pause covers all of it
    EXPECT_NEAR(animated->total, 10.02, 1e-9);
}

TEST_F(StateManagerTest, WindowIsIgnoredWhenNotListening) {
    // The false turns off listening to the window, so the deactivation below must not suspend the
    // manager.
    start(probe("cur"), false);
    platform::Event deactivate(platform::WindowEvents::DEACTIVATE);
    platform::WindowEvents::dispatcher().dispatchEvent(deactivate);
    EXPECT_FALSE(manager->suspended());
}

TEST_F(StateManagerTest, ResumeFromNotificationReachesEveryStateThenAnalytics) {
    auto s = probe("s"), cur = probe("cur");
    startWith(cur, {s});
    std::vector<std::string> pages;
    auto& analytics = AnalyticsFacade::get_instance();
    analytics.init("", "");
    // The client collects the page paths in a vector, where the test can compare them.
    analytics.setClient([&](const std::string& path) { pages.push_back(path); });
    LocalNotificationsFacade::get_instance().onResumedFromLocalNotification({{"id", "DAY_REMINDER"}});
    // An object without an "id" is still passed to the states, and the analytics path then ends in
    // "null".
    LocalNotificationsFacade::get_instance().onResumedFromLocalNotification(nlohmann::json::object());
    EXPECT_EQ(log, (Log{"cur.resumed", "s.resumed", "cur.resumed", "s.resumed"}));
    EXPECT_EQ(pages, (std::vector<std::string>{"/player/localNotification/resumeFrom/DAY_REMINDER",
                                               "/player/localNotification/resumeFrom/null"}));
}

TEST(State, BaseOperations) {
    // The pause flag is static, and this test runs without the fixture that would reset it.
    State::resetPause();
    auto container = std::make_shared<platform::Sprite>();
    auto state = std::make_shared<State>();
    state->init(container);
    auto a = container->addChild(std::make_shared<platform::Quad>(10, 10));
    a->setAlpha(0.3);
    auto b = container->addChild(std::make_shared<platform::Quad>(10, 10));
    // A null entry in the list is skipped. The removed child is hidden but gets its alpha back to
    // 1, from the 0.3 set above, and its sibling b stays in the container.
    state->fadeOutAndRemove({a, nullptr});
    EXPECT_FALSE(a->visible());
    EXPECT_EQ(a->alpha(), 1);
    EXPECT_EQ(container->numChildren(), 1);
    EXPECT_EQ(container->getChildAt(0), b);
    // The base state never asks for a switch by itself, so a state that does not override update
    // stays current.
    EXPECT_EQ(state->update(), State::CONTINUE);
    EXPECT_EQ(state->get_exitForm(), State::CONTINUE);
    state->set_nextState(std::make_shared<State>());
    // After destroy the state must no longer name the next state set just above.
    state->destroy();
    EXPECT_EQ(state->get_nextState(), nullptr);
    EXPECT_EQ(state->get_name(), "State");
}
