#include "platform/BackgroundJob.h"
#include "platform/Trace.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

using namespace platform;

// Work done on a worker traces nothing of its own: its lines come out when the result is taken,
// after what the game's thread traced meanwhile. Work nobody started is done by its taker.
TEST(BackgroundJob, TracesWhenTheResultIsTakenOnWhicheverThreadItRan) {
    TraceCapture traces;
    const auto game = std::this_thread::get_id();
    std::promise<void> began, go;
    auto worked = std::make_shared<BackgroundJob<std::thread::id>>([&] {
        began.set_value();
        go.get_future().wait();
        trace("from the work");
        return std::this_thread::get_id();
    });
    worked->start();
    began.get_future().wait(); // a worker has it
    trace("on the game's thread");
    go.set_value();
    EXPECT_NE(worked->take(), game);
    EXPECT_EQ(traces.lines(), (std::vector<std::string>{"on the game's thread", "from the work"}));

    auto idle = std::make_shared<BackgroundJob<std::thread::id>>([] { return std::this_thread::get_id(); });
    EXPECT_EQ(idle->take(), game);
}

TEST(PrefetchTable, AJobIsTakenOnceByItsKey) {
    PrefetchTable<int> table;
    int runs = 0;
    table.start("a", [&runs] { return ++runs; });
    table.start("a", [] { return 100; }); // already waiting: ignored
    auto job = table.take("a");
    ASSERT_TRUE(job);
    EXPECT_EQ(job->take(), 1);
    EXPECT_EQ(table.take("a"), nullptr);
    EXPECT_EQ(table.take("b"), nullptr);
}
