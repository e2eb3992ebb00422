#include "platform/notifications/DesktopNotifications.h"
#include "../../support/ChildProcess.h"
#include "../../support/TempDir.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "platform/process/ProcessLauncher.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using platform::DesktopNotifications;

namespace {

nlohmann::json readJson(const std::filesystem::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
}

struct DesktopNotificationsTest : ::testing::Test {
    void SetUp() override {
        clock = std::make_shared<platform::ManualClock>(1'000'000.0);
        platform::Services::setClock(clock);
    }
    void TearDown() override { platform::Services::reset(); }
    testsupport::TempDir tempDir;
    const std::filesystem::path dir = tempDir.path();
    std::shared_ptr<platform::ManualClock> clock;
};

} // namespace

TEST_F(DesktopNotificationsTest, ScheduleAndCancelAreTracedAndKeptInTheFile) {
    std::vector<std::string> shown;
    DesktopNotifications d(dir / "notifications.json", [&](const std::string& t, const std::string& m) {
        shown.push_back(t + "|" + m);
        return true;
    });
    platform::TraceCapture traces;
    d.schedule(2, "Awaiting orders", "Sir", 1'082'800.0, "", {{"id", "DAY_REMINDER"}, {"diamonds", 15}});
    d.schedule(0, "Fully Organized", "Now", 1'000'900.0, "", {{"id", "ORGANIZATION_COMPLETE"}});
    d.schedule(0, "Fully Organized", "Later", 1'001'000.0, "", {{"id", "ORGANIZATION_COMPLETE"}});
    EXPECT_TRUE(traces.contains("Local notification 2 scheduled in 82800 s: Awaiting orders"));
    auto doc = readJson(d.file());
    ASSERT_EQ(doc["pending"].size(), 2u); // one per id: the later schedule replaced the first
    EXPECT_EQ(doc["pending"][0]["id"], 0);
    EXPECT_EQ(doc["pending"][0]["message"], "Later");
    EXPECT_EQ(doc["pending"][1]["payload"]["diamonds"], 15);

    d.cancelAll();
    EXPECT_TRUE(traces.contains("Local notifications cancelled: 2 pending"));
    EXPECT_TRUE(readJson(d.file())["pending"].empty());
    clock->advanceMs(1e9);
    d.update();
    EXPECT_TRUE(shown.empty());
}

TEST_F(DesktopNotificationsTest, ANotificationFallingDueWhileRunningIsShownOnce) {
    std::vector<std::string> shown;
    DesktopNotifications d(dir / "n.json", [&](const std::string& t, const std::string& m) {
        shown.push_back(t + "|" + m);
        return true;
    });
    d.schedule(0, "Fully Organized", "Attack", 1'000'900.0, "", {{"id", "ORGANIZATION_COMPLETE"}});
    d.schedule(1, "Queue Empty", "Done", 1'000'300.0, "", {{"id", "TRAIN_QUEUE_EMPTY"}});
    clock->advanceMs(299'000);
    d.update();
    EXPECT_TRUE(shown.empty());
    clock->advanceMs(1000);
    d.update();
    d.update();
    EXPECT_EQ(shown, (std::vector<std::string>{"Queue Empty|Done"}));
    EXPECT_EQ(d.pending().size(), 1u);
    EXPECT_EQ(readJson(d.file())["pending"].size(), 1u);
}

TEST_F(DesktopNotificationsTest, AnUnwritableFileIsTracedAndSchedulingGoesOn) {
    DesktopNotifications d(dir / "missing-folder" / "n.json",
                           [](const std::string&, const std::string&) { return true; });
    platform::TraceCapture traces;
    d.schedule(3, "t", "m", 2'000'000.0, "", {});
    EXPECT_TRUE(traces.contains("Cannot write the notification list"));
    EXPECT_EQ(d.pending().size(), 1u);
}

TEST_F(DesktopNotificationsTest, AFullDiskKeepsThePreviousList) {
    // In a child process whose files cannot grow past 200 bytes, as on a disk that has filled up.
    const int status = testsupport::runInChild([&] {
        DesktopNotifications d(dir / "notifications.json",
                               [](const std::string&, const std::string&) { return true; });
        d.schedule(1, "Queue Empty", "Done", 1'000'300.0, "", {{"id", "TRAIN_QUEUE_EMPTY"}});
        testsupport::limitFileSize(200);
        platform::TraceCapture traces;
        d.schedule(2, "Awaiting orders", std::string(400, 'm'), 1'082'800.0, "", {{"id", "DAY_REMINDER"}});
        if (!traces.contains("Cannot write the notification list")) return 10;
        const auto doc = readJson(d.file());
        if (doc["pending"].size() != 1 || doc["pending"][0]["id"] != 1) return 11;
        return 0;
    });
    EXPECT_EQ(status, 0);
}

TEST_F(DesktopNotificationsTest, LauncherPassesArgumentsVerbatimWithoutAShell) {
    // Shell syntax in an argument must reach the program as plain text.
    const auto target = dir / "a b; touch $(echo pwned) `x` | y";
    ASSERT_TRUE(platform::launchDetached("touch", {"--", target.string()}));
    for (int i = 0; i < 200 && !std::filesystem::exists(target); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(platform::launchDetached("tarnovel-no-such-program", {}));
    EXPECT_FALSE(platform::launchDetached("/etc/hostname", {}));
}
