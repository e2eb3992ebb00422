#include "zentho/states/base/LayoutState.h"
#include "../../support/TempDir.h"
#include "currentGame/gamestate/GameState.h"
#include "platform/UserDataDir.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Tweener.h"
#include "zentho/gamestate/GameStateManager.h"
#include "zentho/statelib/StateManager.h"

#include <gtest/gtest.h>

using zentho::controller::LayoutController;
using zentho::statelib::State;
using zentho::states::base::LayoutState;

namespace {

const std::string kScreen = std::string(TARNOVEL_TEST_DATA) + "/ui/layouts/Screen.json";

// A screen whose "GoButton" moves on to `successor` with `code`.
class GoScreen : public LayoutState {
public:
    GoScreen() : LayoutState(kScreen, {{"GoButton", [this](platform::Event&) { onGo(); }}}) {}
    std::shared_ptr<State> successor;
    int code = NEXT_AND_DESTROY;
    int presses = 0;

private:
    void onGo() {
        ++presses;
        set_nextState(successor);
        set_exitForm(code);
    }
};

struct LayoutStateTest : ::testing::Test {
    void SetUp() override {
        platform::Tweener::reset();
        LayoutController::uiBuilder = std::make_shared<platform::LayoutLoader>(nullptr);
        container = std::make_shared<platform::Sprite>();
    }
    void TearDown() override {
        platform::Tweener::reset();
        LayoutController::uiBuilder.reset();
    }
    void advance(double seconds) { platform::Tweener::instance().advanceTime(seconds); }
    std::shared_ptr<GoScreen> entered() {
        auto s = std::make_shared<GoScreen>();
        s->init(container);
        s->show();
        return s;
    }
    void tapGo(LayoutState& s) {
        auto look = s.findChild("look");
        const auto p = look->localToGlobal({1, 1});
        platform::TouchEvent began(platform::TouchPhase::BEGAN, p), ended(platform::TouchPhase::ENDED, p);
        look->dispatchEvent(began);
        look->dispatchEvent(ended);
    }
    std::shared_ptr<platform::Sprite> container;
};

} // namespace

TEST_F(LayoutStateTest, ShowFadesInAndHideFadesOutToInvisible) {
    auto s = entered();
    auto view = s->get__uiView();
    EXPECT_EQ(container->getChildAt(0), view);
    EXPECT_EQ(view->alpha(), 0);
    advance(0.25);
    EXPECT_GT(view->alpha(), 0.9); // eased out: most of the way at half time
    EXPECT_FALSE(s->isFullyShown());
    advance(0.25);
    EXPECT_EQ(view->alpha(), 1);
    EXPECT_TRUE(s->isFullyShown());
    s->hide();
    EXPECT_FALSE(s->isFullyShown());
    advance(0.5);
    EXPECT_EQ(view->alpha(), 0);
    EXPECT_FALSE(view->visible());
    EXPECT_FALSE(s->isFullyShown());
}

TEST_F(LayoutStateTest, ANewFadeReplacesTheRunningOne) {
    auto s = entered();
    auto view = s->get__uiView();
    advance(0.5);
    // Hide, then show again before the fade-out ends: the old end must not hide the screen.
    s->hide();
    advance(0.2);
    s->show();
    advance(0.4); // past the end of the abandoned fade-out
    EXPECT_TRUE(view->visible());
    advance(0.2);
    EXPECT_EQ(view->alpha(), 1);
    EXPECT_TRUE(view->visible());
    // The reverse: a show cut short by a hide ends hidden.
    s->show();
    advance(0.1);
    s->hide();
    advance(0.6);
    EXPECT_FALSE(view->visible());
    EXPECT_EQ(view->alpha(), 0);
}

TEST_F(LayoutStateTest, ExitCodesAndTheSkippedFadeAfterNextWithoutHide) {
    auto s = entered();
    advance(0.5);
    EXPECT_EQ(s->update(), State::CONTINUE);
    s->code = State::NEXT_WITHOUT_HIDE;
    s->successor = std::make_shared<State>();
    tapGo(*s);
    EXPECT_EQ(s->update(), State::NEXT_WITHOUT_HIDE);
    EXPECT_EQ(s->get_nextState(), s->successor);
    // Back from the dialog above it: no fade this once, and the pending switch is cleared.
    s->show();
    EXPECT_EQ(s->get__uiView()->alpha(), 1);
    EXPECT_EQ(s->update(), State::CONTINUE);
    EXPECT_EQ(s->get_nextState(), nullptr);
    s->hide();
    advance(0.5);
    s->show();
    EXPECT_EQ(s->get__uiView()->alpha(), 0); // the fade-in is armed again
    s->set_exitForm(State::NEXT);
    s->hide();
    EXPECT_EQ(s->update(), State::CONTINUE);
}

// Two taps before one frame: a NEXT_WITHOUT_HIDE overridden by a NEXT. The screen is hidden, so
// when it comes back it must fade in, not stay invisible.
TEST_F(LayoutStateTest, AHiddenScreenFadesInAgainEvenAfterAnOverriddenNextWithoutHide) {
    auto s = entered();
    advance(0.5);
    s->set_exitForm(State::NEXT_WITHOUT_HIDE);
    s->set_exitForm(State::NEXT);
    s->hide();
    advance(0.5);
    EXPECT_FALSE(s->get__uiView()->visible());
    s->show();
    advance(0.5);
    EXPECT_TRUE(s->get__uiView()->visible());
    EXPECT_EQ(s->get__uiView()->alpha(), 1);
}

TEST_F(LayoutStateTest, DestroyedScreenFadesOutUnderTheNextAndStopsTakingTaps) {
    testsupport::TempDir dir;
    platform::UserDataDir::setOverride(dir.path());
    zentho::gamestate::GameStateManager::resetInstance();
    platform::Sprite root;
    zentho::statelib::StateManager manager(&root);
    auto first = std::make_shared<GoScreen>();
    auto second = std::make_shared<GoScreen>();
    first->successor = second;
    manager.init(first, std::make_shared<currentGame::gamestate::GameState>(), false);
    advance(0.5);
    const auto firstView = first->get__uiView();
    tapGo(*first);
    manager.update();
    EXPECT_EQ(manager.currentState(), second);
    const auto& screens = manager.stateContainer();
    ASSERT_EQ(screens->numChildren(), 2);
    EXPECT_EQ(screens->getChildAt(0), firstView); // still there, below the new screen
    EXPECT_EQ(screens->getChildAt(1), second->get__uiView());
    tapGo(*first); // a tap on the fading screen reaches no handler
    EXPECT_EQ(first->presses, 1);
    advance(0.3);
    EXPECT_EQ(screens->numChildren(), 2);
    advance(0.3);
    ASSERT_EQ(screens->numChildren(), 1);
    EXPECT_EQ(screens->getChildAt(0), second->get__uiView());
    EXPECT_EQ(second->get__uiView()->alpha(), 1);
    zentho::gamestate::GameStateManager::resetInstance();
    platform::UserDataDir::clearOverride();
}
