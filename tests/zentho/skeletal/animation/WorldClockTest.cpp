/*
 * Checks how a clock passes time steps to the objects in its list, and what happens to a walk when
 * that list changes under it. The fixture installs a hand-driven time source before the test body
 * builds its clock, so measured steps depend on advanceMs alone. A Recorder keeps the seconds it
 * is given and can run a callback in the middle of its step, which is how the tests edit the list
 * during a walk.
 */
#include "zentho/skeletal/animation/WorldClock.h"

#include "platform/Services.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using zentho::skeletal::animation::IAnimatable;
using zentho::skeletal::animation::WorldClock;

namespace {

struct Recorder : IAnimatable {
    std::vector<double> steps;
    std::function<void()> onAdvance;
    void advanceTime(double seconds) override {
        steps.push_back(seconds);
        if (onAdvance) onAdvance();
    }
};

struct WorldClockTest : ::testing::Test {
    std::shared_ptr<platform::ManualClock> time = std::make_shared<platform::ManualClock>(1e9, 5000);
    void SetUp() override { platform::Services::setClock(time); }
    void TearDown() override {
        WorldClock::reset();
        platform::Services::reset();
    }
};

} // namespace

TEST_F(WorldClockTest, MeasuresItsOwnStepsAndUsesGivenOnesUnchanged) {
    WorldClock clock; // made at 5000 ms
    auto a = std::make_shared<Recorder>();
    time->advanceMs(100);
    clock.advanceTime(WorldClock::MEASURE); // empty list: the time is still taken
    clock.add(a);
    time->advanceMs(20);
    // Measures from the previous call at 5100 ms to 5120 ms, so a gets 0.02 and none of the 100 ms
    // that passed before it was added.
    clock.advanceTime(-1);
    clock.advanceTime(0.5);
    time->advanceMs(30);
    // Runs from 5120 to 5150 ms and gives 0.03; the 0.5 handed in between adds nothing to it.
    clock.advanceTime(-1);
    ASSERT_EQ(a->steps.size(), 3u);
    EXPECT_NEAR(a->steps[0], 0.02, 1e-12);
    EXPECT_EQ(a->steps[1], 0.5);
    EXPECT_NEAR(a->steps[2], 0.03, 1e-12);
}

TEST_F(WorldClockTest, ListKeepsEachEntryOnceAndNoNull) {
    WorldClock clock;
    auto a = std::make_shared<Recorder>();
    clock.add(a);
    clock.add(a);
    clock.add(nullptr);
    EXPECT_EQ(clock.size(), 1u);
    EXPECT_TRUE(clock.contains(a.get()));
    clock.remove(a.get());
    clock.remove(a.get());
    EXPECT_FALSE(clock.contains(a.get()));
    clock.add(a);
    clock.clear();
    EXPECT_EQ(clock.size(), 0u);
}

TEST_F(WorldClockTest, WalkFollowsTheLiveList) {
    WorldClock clock;
    auto a = std::make_shared<Recorder>(), b = std::make_shared<Recorder>(), c = std::make_shared<Recorder>();
    auto late = std::make_shared<Recorder>();
    std::weak_ptr<Recorder> weakA = a;
    // A takes itself off and drops its last owner; C is taken off by B before its turn.
    a->onAdvance = [&] {
        clock.remove(weakA.lock().get());
        // This callback belongs to A, so the walk has to hold A itself until the step returns.
        a.reset();
    };
    b->onAdvance = [&] {
        clock.remove(c.get());
        clock.add(late);
    };
    clock.add(a);
    clock.add(b);
    clock.add(c);
    clock.advanceTime(0.1);
    EXPECT_TRUE(weakA.expired());
    EXPECT_EQ(b->steps.size(), 1u);
    EXPECT_TRUE(c->steps.empty());
    EXPECT_EQ(late->steps.size(), 1u); // appended during the walk, advanced in it
}

TEST_F(WorldClockTest, ClearInsideAStepEndsTheWalk) {
    WorldClock clock;
    auto a = std::make_shared<Recorder>(), b = std::make_shared<Recorder>();
    a->onAdvance = [&] { clock.clear(); };
    clock.add(a);
    clock.add(b);
    clock.advanceTime(0.1);
    EXPECT_TRUE(b->steps.empty());
    EXPECT_EQ(clock.size(), 0u);
}
