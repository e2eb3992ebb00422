/*
 * Drives the countdown timers with a hand-set clock, so due times can be checked as exact numbers
 * without waiting. A timer keeps a due time, a length and a started flag, and the tests follow how
 * start, stop, reset, resume and restartFrom change each of them. The last test covers how table
 * text turns into a length, with decimal commas and missing cells.
 */
#include "zentho/utils/ActionTimerComponent.h"
#include "zentho/utils/SimpleTimerComponent.h"

#include "platform/Clock.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include <tsl/ordered_map.h>

using namespace zentho::utils;

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Time begins at 1000, so a 40 s countdown started at once is due at 1040.
        clock = std::make_shared<platform::ManualClock>(1000.0);
        platform::Services::setClock(clock);
        platform::Services::setRandom(std::make_shared<platform::SeededRandom>(7));
    }
    // Removes the manual clock and seeded generator, which other tests would otherwise share.
    void TearDown() override { platform::Services::reset(); }
    void advance(double seconds) { clock->setWallSeconds(clock->wallSeconds() + seconds); }
    std::shared_ptr<platform::ManualClock> clock;
};

// Linear: 10 s per owned province.
ActionTimerComponent linearTimer() {
    // The length is base * multiplier * level, here 10 * 1 * level, so level 3 lasts 30 s.
    return ActionTimerComponent(10, 1, ActionTimerComponent::Curve::LINEAR);
}

} // namespace

TEST_F(TimerTest, ACountdownRunsOnTheWallClock) {
    SimpleTimerComponent t;
    EXPECT_FALSE(t.isDue());
    EXPECT_EQ(t.get_secondsLeft(), 0);
    EXPECT_EQ(t.get_progress(), 1);

    t.start(40);
    EXPECT_EQ(t.get_actionTime(), 1040);
    advance(10);
    EXPECT_EQ(t.get_secondsLeft(), 30);
    // 10 of 40 seconds have passed: 10 / 40 = 0.25.
    EXPECT_DOUBLE_EQ(t.get_progress(), 0.25);
    t.start(5); // ignored while started
    EXPECT_EQ(t.get_totalSeconds(), 40);

    t.stop(); // keeps its due time, but is never due
    advance(10);
    EXPECT_EQ(t.get_secondsLeft(), 20);
    EXPECT_DOUBLE_EQ(t.get_progress(), 0.5);
    // The clock now reads 1120, well past 1040, but a stopped timer does not come due.
    advance(100);
    EXPECT_FALSE(t.isDue());

    // Reset clears the due time to -1 and lets start work again, while the old length stays
    // readable until then.
    t.reset();
    EXPECT_EQ(t.get_actionTime(), -1);
    EXPECT_EQ(t.get_totalSeconds(), 40);
    t.start(20);
    // The clock lands exactly on the due time, which already counts as due.
    advance(20);
    EXPECT_TRUE(t.isDue());
    EXPECT_EQ(t.get_progress(), 1);
}

TEST_F(TimerTest, ACountdownWithoutLengthReportsFullProgress) {
    auto t = linearTimer();
    t.start(0); // level 0 on a linear curve: 0 s
    EXPECT_TRUE(t.isDue());
    EXPECT_EQ(t.get_progress(), 1);

    // A restored due time ahead with a length of 0 must not divide by zero.
    auto r = linearTimer();
    r.restartFrom(0, 1050);
    EXPECT_FALSE(r.isDue());
    EXPECT_EQ(r.get_progress(), 1);

    SimpleTimerComponent n;
    // A NaN length must not spread into the seconds left or the progress.
    n.start(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(n.get_secondsLeft(), 0);
    EXPECT_EQ(n.get_progress(), 1);
}

TEST_F(TimerTest, RestartFromASavedDueTime) {
    auto t = linearTimer();
    t.restartFrom(3, 900); // in the past: started and due at once
    EXPECT_TRUE(t.get_started());
    EXPECT_TRUE(t.isDue());
    EXPECT_EQ(t.get_totalSeconds(), 30);

    // -1 is the mark for no due time; NaN and infinity are treated alike, so a broken saved value
    // leaves the timer unstarted.
    for (double none :
         {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        auto r = linearTimer();
        r.reset();
        r.restartFrom(3, none);
        EXPECT_FALSE(r.get_started()) << none;
        EXPECT_EQ(r.get_actionTime(), -1) << none;
    }
}

TEST_F(TimerTest, ResumeReArmsADueTimer) {
    auto t = linearTimer();
    t.start(2);
    t.stop();
    advance(5);
    // The clock reads 1005 and the timer is due at 1020, so there is nothing to re-arm.
    t.resume(true); // not due: only marked started, due time kept
    EXPECT_TRUE(t.get_started());
    EXPECT_EQ(t.get_actionTime(), 1020);

    // Now 1025, past the due time: resume sets a new one 3 s ahead, at 1028.
    advance(20);
    t.resume(true);
    EXPECT_EQ(t.get_actionTime(), clock->wallSeconds() + 3);
    EXPECT_EQ(t.get_totalSeconds(), 20); // a re-arm keeps the length

    // The delay is checked as a range from 20 up to but not including 60, over several timers
    // rather than a single one.
    for (int i = 0; i < 20; ++i) {
        auto slow = linearTimer(); // never started: due time -1 lies in the past
        slow.resume(false);
        const double ahead = slow.get_actionTime() - clock->wallSeconds();
        EXPECT_GE(ahead, 20);
        EXPECT_LT(ahead, 60);
    }

    auto unchecked = linearTimer();
    // With false as the second argument the overdue timer is not pushed ahead, so it is due at
    // once.
    unchecked.resume(false, false);
    EXPECT_TRUE(unchecked.isDue());
}

TEST_F(TimerTest, TheOrganisationLengthFollowsTheMembersRow) {
    const std::map<std::string, std::string> exp{
        {"ACTION_BASE", "1,20E+02"}, {"ACTION_MULT", "1,5"}, {"ACTION_FUNC", "EXP"}};
    // The exponential curve multiplies once per level: 120 * 1.5 * 1.5 = 270 s for level 2.
    EXPECT_DOUBLE_EQ(ActionTimerComponent(exp).lengthFor(2), 120 * 1.5 * 1.5);
    const std::map<std::string, std::string> lin{
        {"ACTION_BASE", "30"}, {"ACTION_MULT", "0,5"}, {"ACTION_FUNC", "LINEAL"}};
    ActionTimerComponent t(lin);
    t.start(4);
    // The linear curve gives 30 * 0.5 * 4 = 60 s.
    EXPECT_DOUBLE_EQ(t.get_totalSeconds(), 60);
    // A configuration row holds optional cells: none for a cell the row lacks.
    const tsl::ordered_map<std::string, std::optional<std::string>> row{
        {"ACTION_BASE", "30"}, {"ACTION_MULT", std::nullopt}, {"ACTION_FUNC", "LINEAL"}};
    // A missing multiplier yields NaN rather than a plausible but wrong length.
    EXPECT_TRUE(std::isnan(ActionTimerComponent(row).lengthFor(1)));
    const tsl::ordered_map<std::string, std::optional<std::string>> full{
        {"ACTION_BASE", "30"}, {"ACTION_MULT", "0,5"}, {"ACTION_FUNC", "LINEAL"}};
    EXPECT_DOUBLE_EQ(ActionTimerComponent(full).lengthFor(4), 60);
    // "LINEAR" is not the linear curve's name; an unknown kind is exponential.
    EXPECT_EQ(ActionTimerComponent::parseCurve("LINEAR"), ActionTimerComponent::Curve::EXPONENTIAL);

    struct Case {
        const char* text;
        double value;
    };
    // The longest leading number counts and the rest is dropped: "7e" has an exponent mark without
    // digits, so it reads as 7.
    for (auto c : {Case{"1,20E+03", 1200}, Case{"2,00E-01", 0.2}, Case{"0,25", 0.25}, Case{"50", 50},
                   Case{"  -3,5kg", -3.5}, Case{"7e", 7}, Case{",5", 0.5}})
        EXPECT_DOUBLE_EQ(ActionTimerComponent::parseTableReal(c.text), c.value) << c.text;
    // Without a digit before the exponent or other text there is no number, and the result is NaN
    // instead of 0.
    for (const char* bad : {"", "abc", "-", "e5"})
        EXPECT_TRUE(std::isnan(ActionTimerComponent::parseTableReal(bad)));
}
