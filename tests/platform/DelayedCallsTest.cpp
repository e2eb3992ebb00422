#include "platform/DelayedCalls.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

#include <string>

using platform::DelayedCalls;

TEST(DelayedCalls, RunDueCallsInSchedulingOrderAndHonourCancel) {
    auto clock = std::make_shared<platform::ManualClock>();
    platform::Services::setClock(clock);
    DelayedCalls::reset();
    auto& calls = DelayedCalls::instance();
    std::string log;
    calls.delayedCall(2, [&] { log += "b"; });
    calls.delayedCall(1, [&] { log += "a"; });
    auto cancelled = calls.delayedCall(1, [&] { log += "x"; });
    calls.delayedCall(2, [&] { log += "c"; });
    calls.cancel(cancelled);
    clock->advanceMs(999);
    calls.advance();
    EXPECT_EQ(log, "");
    clock->advanceMs(1001);
    calls.advance();
    // All three due in this frame: scheduling order, not due order.
    EXPECT_EQ(log, "bac");
    EXPECT_EQ(calls.pendingCount(), 0u);
    DelayedCalls::reset();
    platform::Services::reset();
}
