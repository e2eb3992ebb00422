/*
 * Runs the game's command-line entry point inside the test process and checks its exit code, its
 * standard error and the files it leaves in a temporary data folder. One test covers refused
 * starts, the other a folder locked by a second process and then released. Because the runs share
 * process-wide services, those are reset around each test and again between two runs of one test.
 */
#include "app/CommandLine.h"

#include "../support/ChildProcess.h"
#include "../support/TempDir.h"
#include "platform/DataFolderLock.h"
#include "platform/UserDataDir.h"
#include "platform/WindowEvents.h"
#include "zentho/facades/AnalyticsFacade.h"
#include "zentho/facades/LocalNotificationsFacade.h"
#include "zentho/gamestate/GameStateManager.h"
#include "zentho/skeletal/animation/WorldClock.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
struct CommandLineTest : ::testing::Test {
    void SetUp() override { resetServices(); }
    void TearDown() override {
        resetServices();
        // The override is process-wide, so it is cleared to keep this test's temporary folder out
        // of the next test.
        platform::UserDataDir::clearOverride();
    }
    static void resetServices() {
        zentho::gamestate::GameStateManager::resetInstance();
        zentho::facades::AnalyticsFacade::reset();
        zentho::facades::LocalNotificationsFacade::reset();
        platform::WindowEvents::reset();
        zentho::skeletal::animation::WorldClock::reset();
    }
    // The exit code and what the program wrote to standard error.
    std::pair<int, std::string> run(const std::vector<std::string>& args) {
        ::testing::internal::CaptureStderr();
        // The code is stored first, so the captured text is collected only after the run has
        // ended.
        const int code = app::runFromCommandLine(args);
        return {code, ::testing::internal::GetCapturedStderr()};
    }
    testsupport::TempDir dir;
};
} // namespace

TEST_F(CommandLineTest, RefusedStartsExitWithTheirCodeAndAMessage) {
    std::string error;
    // The lock stays held through every case below. The two option errors must still win over it,
    // which shows that options are checked before the folder is locked.
    auto held = platform::DataFolderLock::acquire(dir.path(), error); // as a running game holds it
    ASSERT_TRUE(held && held->held()) << error;
    // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits; 2147483648 is one more than a
    // 32-bit int can hold. Both must be refused rather than wrapped.
    const struct {
        std::vector<std::string> args;
        int code;
        const char* message;
    } cases[] = {
        {{"--headless", "--data-dir", dir.path().string(), "--frames", "4294967297"},
         app::EXIT_BAD_OPTIONS,
         "--frames needs a whole number from 1 to 2147483647"},
        {{"--headless", "--data-dir", dir.path().string(), "--tap", "2147483648:1,1"},
         app::EXIT_BAD_OPTIONS,
         "--tap needs FRAME:X,Y"},
        {{"--headless", "--frames", "1", "--data-dir", dir.path().string()},
         app::EXIT_DATA_FOLDER_IN_USE,
         "is in use by another running game"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto [code, message] = run(c.args);
        EXPECT_EQ(code, c.code);
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "zenthoGames-Tarnovel-Options.json")); // never played
}

TEST_F(CommandLineTest, AGameOnAFolderHeldByAnotherProcessStopsAndOneOnAFreeFolderClearsItsTemporaries) {
    // Left by a save that a kill cut short, in this and in older versions; a folder is not ours.
    for (const char* name : {"zenthoGames-Tarnovel-Options.json.tmp-4242-7", "notifications.json.tmp"})
        std::ofstream(dir.path() / name) << "{\"half";
    std::filesystem::create_directory(dir.path() / "zenthoGames-Tarnovel-Options.json.tmp-1-1");
    const std::vector<std::string> args = {"--headless", "--frames", "1", "--data-dir", dir.path().string()};

    // Another process holds the folder: this game stops, and touches nothing there.
    int toChild[2], toParent[2];
    // One pipe for each direction: the child reports on toParent that it has tried the lock, then
    // waits on toChild. The blocking reads fix the order of the two processes without any
    // sleeping.
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(toParent), 0);
    const pid_t holder = testsupport::startChild([&] {
        std::string error;
        auto lock = platform::DataFolderLock::acquire(dir.path(), error);
        // A failed lock is reported too, so the parent stops at its check instead of waiting for a
        // byte that never comes.
        const char ready = lock && lock->held() ? 'y' : 'n';
        [[maybe_unused]] auto w = ::write(toParent[1], &ready, 1);
        char done;
        [[maybe_unused]] auto r = ::read(toChild[0], &done, 1); // holds it until told to go
        return 0;
    });
    char ready = 0;
    ASSERT_EQ(::read(toParent[0], &ready, 1), 1);
    ASSERT_EQ(ready, 'y');
    const auto [busyCode, busyMessage] = run(args);
    EXPECT_EQ(busyCode, app::EXIT_DATA_FOLDER_IN_USE);
    // The message must name the process that holds the lock, here the child's id.
    EXPECT_NE(busyMessage.find("(process " + std::to_string(holder) + ")"), std::string::npos) << busyMessage;
    // A refused start must not clean up, since the temporary may belong to a save the holder is
    // still writing.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "notifications.json.tmp"));
    const char go = 'g';
    ASSERT_EQ(::write(toChild[1], &go, 1), 1);
    // Waiting for the child to exit makes sure that its lock is gone before the second run tries
    // the folder.
    EXPECT_EQ(testsupport::waitChild(holder), 0);
    for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]})
        ::close(fd);

    // Once it is free the game plays, and what the cut-short saves left is gone.
    resetServices();
    // The same arguments as in the refused run, so only the released lock makes the difference.
    EXPECT_EQ(run(args).first, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "zenthoGames-Tarnovel-Options.json.tmp-4242-7"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "notifications.json.tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "zenthoGames-Tarnovel-Options.json.tmp-1-1"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "zenthoGames-Tarnovel-Options.json")); // its first save
}
