/*
 * Drives the shared Tweener by hand: to() and delayedCall() queue work, and advanceTime() moves
 * the clock by a given number of seconds, so no test waits for real time. Tweens change Quad
 * properties chosen by name, and the tests check the values, the callbacks and what is left
 * queued.
 */
#include "platform/tween/Tweener.h"
#include "platform/display/Quad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {
// The tweener is one shared instance, so it is cleared on both sides of a test. Callbacks here
// capture local variables by reference and must not run after the test has returned.
struct TweenerTest : ::testing::Test {
    void SetUp() override { Tweener::reset(); }
    void TearDown() override { Tweener::reset(); }
    Tweener& tw() { return Tweener::instance(); }
};
} // namespace

TEST(Easing, EndpointsAndDefaultExpoOut) {
    for (Ease e : {Ease::Linear, Ease::QuadInOut, Ease::ExpoIn, Ease::ExpoOut, Ease::ExpoInOut, Ease::BackOut,
                   Ease::ElasticOut, Ease::BounceOut, Ease::SineInOut}) {
        // Exact equality on purpose: a finished tween must land on its target without rounding
        // error.
        EXPECT_EQ(applyEase(e, 0), 0);
        EXPECT_EQ(applyEase(e, 1), 1);
    }
    // The curve is 1 - 2^(-10t), which gives 0.96875 at t = 0.5.
    EXPECT_NEAR(applyEase(Ease::ExpoOut, 0.5), 1 - std::pow(2, -5), 1e-12);
}

TEST_F(TweenerTest, TweensWithDelayEaseAndCallback) {
    auto q = std::make_shared<Quad>(1, 1);
    int done = 0;
    tw().to(q, 1.0, {{"x", 100}, {"alpha", 0}}, TweenOptions().delayed(0.5).then([&] { ++done; }));
    // Uses up the delay exactly, so x has not moved yet. The next step reaches half of the
    // duration, and the last one overshoots the end at 1.5 by 0.1, which must not carry x past
    // 100.
    tw().advanceTime(0.5);
    EXPECT_EQ(q->x(), 0);
    tw().advanceTime(0.5);
    EXPECT_NEAR(q->x(), 100 * applyEase(Ease::ExpoOut, 0.5), 1e-9);
    tw().advanceTime(0.6);
    EXPECT_EQ(q->x(), 100);
    EXPECT_EQ(q->alpha(), 0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tw().activeCount(), 0u);
}

TEST_F(TweenerTest, NewTweenOfSamePropertyStopsTheOldOneSilently) {
    auto q = std::make_shared<Quad>(1, 1);
    std::vector<std::string> log;
    tw().to(q, 0.5, {{"alpha", 0}}, TweenOptions().then([&] { log.push_back("fadeOut"); }));
    tw().advanceTime(0.2);
    tw().to(q, 0.5, {{"alpha", 1}}, TweenOptions().then([&] { log.push_back("fadeIn"); }));
    // A delayed one is replaced too.
    tw().to(q, 0.5, {{"y", 5}}, TweenOptions().delayed(3).then([&] { log.push_back("late"); }));
    tw().to(q, 0.1, {{"y", 9}});
    // Long enough for the replaced tween of y, due at 3.5, to have logged "late" had it survived.
    // "fadeIn" still arrives, so replacement goes by property and not by target.
    tw().advanceTime(4);
    EXPECT_EQ(log, (std::vector<std::string>{"fadeIn"}));
    EXPECT_EQ(q->alpha(), 1);
    EXPECT_EQ(q->y(), 9);
}

TEST_F(TweenerTest, ZeroDurationAppliesAtOnce) {
    auto q = std::make_shared<Quad>(1, 1);
    bool done = false;
    // Value and callback are both due before to() returns; the clock is not advanced at all.
    tw().to(q, 0, {{"scaleX", 3}}, TweenOptions().then([&] { done = true; }));
    EXPECT_EQ(q->scaleX(), 3);
    EXPECT_TRUE(done);
}

TEST_F(TweenerTest, DelayedCallsRunInScheduleOrderAndCancel) {
    std::vector<int> order;
    tw().delayedCall(0.3, [&] { order.push_back(1); });
    auto cancelled = tw().delayedCall(0.1, [&] { order.push_back(2); });
    tw().delayedCall(0.1, [&] { order.push_back(3); });
    cancelled.cancel();
    EXPECT_FALSE(cancelled.active());
    tw().advanceTime(0.05);
    EXPECT_TRUE(order.empty());
    // Both remaining calls fall due in this one step. They run in the order they were scheduled,
    // so the 0.3 call comes before the 0.1 call.
    tw().advanceTime(0.5);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST_F(TweenerTest, DestroyedTargetEndsItsTweenAndResetInsideACallbackIsSafe) {
    auto q = std::make_shared<Quad>(1, 1);
    bool done = false;
    tw().to(q, 1, {{"x", 10}}, TweenOptions().then([&] { done = true; }));
    // Drops the last owner: the tween must not keep its target alive, and its callback is not run.
    q.reset();
    tw().advanceTime(2);
    EXPECT_FALSE(done);
    int after = 0;
    tw().delayedCall(0.1, [] { Tweener::reset(); });
    tw().delayedCall(0.1, [&] { ++after; });
    // Both calls are due in this step, but the first one resets the tweener, so the second must be
    // dropped even though the step is under way.
    tw().advanceTime(1);
    EXPECT_EQ(after, 0);
    Tweener::instance().advanceTime(1);
    EXPECT_EQ(after, 0);
}

TEST_F(TweenerTest, ATweenWhoseCallbackThrowsIsDroppedAndTheOthersGoOn) {
    auto a = std::make_shared<Quad>(1, 1), b = std::make_shared<Quad>(1, 1);
    tw().to(a, 1, {{"x", 10}}, TweenOptions().updating([] { throw std::runtime_error("bad update"); }));
    bool done = false;
    tw().to(b, 0.1, {{"x", 10}}, TweenOptions().then([&] { done = true; }));
    // The exception reaches the caller of advanceTime(). The step after it covers the whole 0.1 of
    // b's tween, so b finishes whether or not it moved during this one.
    EXPECT_THROW(tw().advanceTime(0.05), std::runtime_error);
    EXPECT_FALSE(tw().isTweening(a.get()));
    EXPECT_NO_THROW(tw().advanceTime(0.1));
    EXPECT_TRUE(done);
    EXPECT_EQ(b->x(), 10);
}

TEST_F(TweenerTest, NextDueTimeIsTheEarliestCallOrTweenEndAndSkipsWhatWasCancelled) {
    EXPECT_EQ(tw().nextDueTime(), std::nullopt);
    auto quad = std::make_shared<Quad>(1, 1);
    tw().to(quad, 2, {{"x", 10}}, TweenOptions().delayed(0.5)); // ends at 2.5
    auto call = tw().delayedCall(1.0, [] {});
    // The call at 1.0 comes before the tween's end at 0.5 + 2 = 2.5; once it is cancelled, the
    // tween's end is next.
    EXPECT_DOUBLE_EQ(*tw().nextDueTime(), 1.0);
    call.cancel();
    EXPECT_DOUBLE_EQ(*tw().nextDueTime(), 2.5);
    tw().advanceTime(2.5);
    EXPECT_EQ(tw().nextDueTime(), std::nullopt);
}
