#include "platform/LocalStore.h"
#include "../support/TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "platform/UserDataDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>

using namespace platform;

namespace {

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void spit(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
}

class LocalStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 2026-12-30 02:15:00 UTC
        Services::setClock(std::make_shared<ManualClock>(1798596900.0));
    }
    void TearDown() override {
        AtomicFile::setInterruptBeforeRename(false);
        Services::reset();
    }
    testsupport::TempDir dir;
};

} // namespace

TEST_F(LocalStoreTest, SlotsSurviveReopeningWithTheirKinds) {
    const Value payload = Record{{
        {"int", 7},
        {"real", 7.0},
        {"nan", std::numeric_limits<double>::quiet_NaN()},
        {"inf", -std::numeric_limits<double>::infinity()},
        {"bool", false},
        {"text", "MAIN"},
        {"null", Value()},
        {"date", Date{1'798'596'900'000.25}},
        {"array", Array{"MAIN", "FROZEN"}},
        {"battle", Record{{{"attacker", "a"}, {"defender", "d"}, {"province", "P1"}}}},
    }};
    {
        LocalStore store("Store", dir.path());
        EXPECT_EQ(store.get("payload"), nullptr);
        store.set("payload", payload);
        ASSERT_TRUE(store.flush());
    }
    LocalStore again("Store", dir.path());
    ASSERT_NE(again.get("payload"), nullptr);
    EXPECT_EQ(*again.get("payload"), payload);
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::filesystem::path>{"Store.json"}); // no temporary left
}

TEST_F(LocalStoreTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    std::string good;
    {
        LocalStore store("Store", dir.path());
        store.set("payload", Record{{{"coins", 5}}});
        store.flush();
        good = slurp(store.path());
    }
    const std::string cases[] = {
        good.substr(0, good.size() / 2),                                        // truncated by a crash
        "",                                                                     // empty
        std::string("\x00\x01garbage", 9),                                      // not text
        R"({"$record":{"store":"Other","version":1,"slots":{"$record":{}}}})",  // another store's file
        R"({"$record":{"store":"Store","version":99,"slots":{"$record":{}}}})", // a format we do not know
        R"({"$record":{"store":"Store","version":1,"slots":[]}})",
        R"({"store":"Store","version":1,"slots":{}})", // untagged
        R"({"$record":{"store":"Store","version":1,"slots":{"$record":{"payload":{"$class":"evil.X","fields":{}}}}}})",
    };
    for (const auto& bytes : cases) {
        testsupport::TempDir folder;
        spit(folder.path() / "Store.json", bytes);
        TraceCapture traces;
        LocalStore store("Store", folder.path());
        EXPECT_EQ(store.get("payload"), nullptr) << bytes;
        const auto aside = folder.path() / "Store.json.damaged-20261230-021500";
        ASSERT_TRUE(std::filesystem::exists(aside)) << bytes;
        EXPECT_EQ(slurp(aside), bytes);
        EXPECT_TRUE(traces.contains("cannot be read")) << bytes;
        EXPECT_TRUE(traces.contains(aside.string())) << bytes;
        // The fresh start writes a new file beside the kept one.
        store.set("payload", 1);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(*LocalStore("Store", folder.path()).get("payload"), Value(1));
        EXPECT_TRUE(std::filesystem::exists(aside));
    }
}

TEST_F(LocalStoreTest, ASecondDamagedFileOnTheSameSecondGetsItsOwnName) {
    TraceCapture quiet;
    spit(dir.path() / "Store.json", "first");
    LocalStore("Store", dir.path());
    spit(dir.path() / "Store.json", "second");
    LocalStore("Store", dir.path());
    EXPECT_EQ(slurp(dir.path() / "Store.json.damaged-20261230-021500"), "first");
    EXPECT_EQ(slurp(dir.path() / "Store.json.damaged-20261230-021500-1"), "second");
}

TEST_F(LocalStoreTest, AWriteInterruptedBeforeTheRenameLeavesTheOldSave) {
    {
        LocalStore store("Store", dir.path());
        store.set("payload", "old");
        ASSERT_TRUE(store.flush());
    }
    {
        LocalStore store("Store", dir.path());
        store.set("payload", "new");
        AtomicFile::setInterruptBeforeRename(true);
        TraceCapture traces;
        EXPECT_FALSE(store.flush());
        EXPECT_TRUE(traces.contains("was not written"));
        AtomicFile::setInterruptBeforeRename(false);
    }
    // The temporary file from the dead write is there, the old save is whole.
    EXPECT_TRUE(std::filesystem::exists(AtomicFile::temporaryPathFor(dir.path() / "Store.json")));
    EXPECT_EQ(*LocalStore("Store", dir.path()).get("payload"), Value("old"));
}

TEST_F(LocalStoreTest, AFailedWriteIsTracedAndKeepsTheOldFile) {
    LocalStore store("Store", dir.path());
    store.set("payload", "old");
    ASSERT_TRUE(store.flush());
    // A folder where the temporary file should go makes the write fail.
    std::filesystem::create_directory(AtomicFile::temporaryPathFor(store.path()));
    store.set("payload", "new");
    TraceCapture traces;
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(traces.contains(store.path().string()));
    EXPECT_EQ(*LocalStore("Store", dir.path()).get("payload"), Value("old"));
}

TEST_F(LocalStoreTest, LivesInTheUserDataFolderWhichASettingMoves) {
    UserDataDir::setOverride(dir.path() / "override");
    EXPECT_EQ(LocalStore("Store").path(), dir.path() / "override" / "Store.json");
    UserDataDir::clearOverride();
    const char* old = std::getenv("TARNOVEL_DATA_DIR");
    const std::string saved = old ? old : "";
    setenv("TARNOVEL_DATA_DIR", (dir.path() / "env").c_str(), 1);
    EXPECT_EQ(LocalStore("Store").path(), dir.path() / "env" / "Store.json");
    if (old)
        setenv("TARNOVEL_DATA_DIR", saved.c_str(), 1);
    else
        unsetenv("TARNOVEL_DATA_DIR");
}

TEST_F(LocalStoreTest, AWholeFileReadIsBounded) {
    spit(dir.path() / "f", "0123456789");
    std::string error;
    EXPECT_EQ(AtomicFile::read(dir.path() / "f", &error, 10), "0123456789");
    EXPECT_EQ(AtomicFile::read(dir.path() / "f", &error, 9), std::nullopt);
    EXPECT_NE(error.find("larger than 9 bytes"), std::string::npos);
}
