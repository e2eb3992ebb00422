/*
 * Exercises the saved-game store on real files: slots are set in memory, flush writes them through
 * a temporary file that is renamed over Store.json, and a new LocalStore on the same folder reads
 * them back. Damaged files, interrupted or failing writes, killed processes and competing writers
 * are each staged, and the checks look at both the reopened store and the names left in the
 * folder. The fixture gives each test its own folder and a fixed clock, since the names of kept
 * copies contain the time. The clock and the interrupt switch are global, so they are put back
 * after each test.
 */
#include "platform/LocalStore.h"
#include "../support/ChildProcess.h"
#include "../support/TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/RecordText.h"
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

// Binary mode keeps the bytes exact, which the comparisons of kept copies rely on. A file that
// cannot be opened reads as an empty string.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void spit(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A directory iterator has no defined order, so the names are sorted to let tests compare whole
// lists or index into them.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
}

class LocalStoreTest : public ::testing::Test {
protected:
    // With time standing still, two copies made in one test get the same time stamp, which is how
    // the numbered suffixes are reached.
    void SetUp() override {
        // 2026-12-30 02:15:00 UTC
        Services::setClock(std::make_shared<ManualClock>(1798596900.0));
    }
    void TearDown() override {
        // Cleared here too, because a failed assertion can leave a test before it clears the
        // switch itself, and every later flush would then fail.
        AtomicFile::setInterruptBeforeRename(false);
        Services::reset();
    }
    testsupport::TempDir dir;
};

} // namespace

TEST_F(LocalStoreTest, SlotsSurviveReopeningWithTheirKinds) {
    // Holds both 7 and 7.0 to show that integers and reals stay apart on disk. The comparison
    // after reopening also needs Value to count NaN as equal to NaN, which plain doubles do not.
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
        // The inner scope ends the first store before the second opens, so what the second returns
        // can only have come from the file.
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
        // A real file's bytes are taken so that the first case below is a genuine save cut in
        // half, not an invented fragment.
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
        // Each case gets a new folder; in a shared one the fixed clock would give the second copy
        // a suffixed name and the expected path would be wrong.
        testsupport::TempDir folder;
        spit(folder.path() / "Store.json", bytes);
        TraceCapture traces;
        LocalStore store("Store", folder.path());
        EXPECT_EQ(store.get("payload"), nullptr) << bytes;
        const auto aside = folder.path() / "Store.json.damaged-20261230-021500";
        ASSERT_TRUE(std::filesystem::exists(aside)) << bytes;
        // The damaged bytes must survive unchanged, since this copy is all that is left of the
        // player's file.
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

// Building the store is enough to set a bad file aside; no get or flush is needed. With the clock
// fixed both copies want the same name, so the second gets "-1" and does not overwrite the first.
TEST_F(LocalStoreTest, ASecondDamagedFileOnTheSameSecondGetsItsOwnName) {
    TraceCapture quiet;
    spit(dir.path() / "Store.json", "first");
    LocalStore("Store", dir.path());
    spit(dir.path() / "Store.json", "second");
    LocalStore("Store", dir.path());
    EXPECT_EQ(slurp(dir.path() / "Store.json.damaged-20261230-021500"), "first");
    EXPECT_EQ(slurp(dir.path() / "Store.json.damaged-20261230-021500-1"), "second");
}

TEST_F(LocalStoreTest, AWriteInterruptedBeforeTheRenameLeavesTheOldSaveAndItsTemporaryIsClearedLater) {
    {
        LocalStore store("Store", dir.path());
        store.set("payload", "old");
        ASSERT_TRUE(store.flush());
    }
    {
        LocalStore store("Store", dir.path());
        store.set("payload", "new");
        // The switch makes the write stop after the temporary file is complete but before it takes
        // the place of Store.json, as if the program had died there.
        AtomicFile::setInterruptBeforeRename(true);
        TraceCapture traces;
        EXPECT_FALSE(store.flush());
        EXPECT_TRUE(traces.contains("was not written"));
        AtomicFile::setInterruptBeforeRename(false);
    }
    // The temporary file of the dead write is there beside the whole old save...
    const auto files = filesIn(dir.path());
    // Sorted, "Store.json" comes before the longer name that starts with it, so the temporary is
    // the second entry.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_TRUE(AtomicFile::isTemporaryName(files[1].string())) << files[1];
    EXPECT_EQ(*LocalStore("Store", dir.path()).get("payload"), Value("old"));
    // ...until the next start clears it; a folder at such a name is not the game's to remove.
    std::filesystem::create_directory(dir.path() / "Store.json.tmp-1-1");
    // The count is 1 because only the dead write's file is removed; the folder has a matching name
    // but stays.
    EXPECT_EQ(AtomicFile::removeTemporaries(dir.path()), 1);
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::filesystem::path>{"Store.json", "Store.json.tmp-1-1"}));
}

TEST_F(LocalStoreTest, TemporaryNames) {
    // A temporary name is a .json name followed by ".tmp", alone or with two numbers: "-123-0"
    // counts, "-12" lacks the second number and "-12-x" has a letter there. Copies of damaged
    // files must not match, or the cleanup would delete them.
    for (auto [name, temporary] : {std::pair{"Store.json.tmp-123-0", true},
                                   {"Store.json.tmp", true}, // the fixed name of older versions
                                   {"notifications.json.tmp-9-18446744073709551615", true},
                                   {"Store.json", false},
                                   {"Store.json.tmp-12", false},
                                   {"Store.json.tmp-12-x", false},
                                   {"Store.json.damaged-20261230-021500", false},
                                   {".json.tmp", false},
                                   {"notes.tmp", false}})
        EXPECT_EQ(AtomicFile::isTemporaryName(name), temporary) << name;
    // Ties the two functions together: a name the writer makes must be one the cleanup recognises,
    // or leftovers would pile up.
    EXPECT_TRUE(
        AtomicFile::isTemporaryName(AtomicFile::temporaryPathFor(dir.path() / "Store.json").filename()));
}

TEST_F(LocalStoreTest, WhateverLiesAtATemporaryNameIsPassedOverNeverWrittenThrough) {
    LocalStore store("Store", dir.path());
    store.set("payload", "old");
    ASSERT_TRUE(store.flush());
    // A stray folder at the next name and at the fixed name of older versions, a foreign file at the
    // name after it: the save takes a free name and touches neither.
    const auto next = AtomicFile::temporaryPathFor(store.path());
    std::filesystem::create_directory(next);
    std::filesystem::create_directory(dir.path() / "Store.json.tmp");
    store.set("payload", "new");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(*LocalStore("Store", dir.path()).get("payload"), Value("new"));
    EXPECT_TRUE(std::filesystem::is_directory(next));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "Store.json.tmp"));
}

// The child reports which step failed through its exit code, 10 to 14, and 0 means that all of
// them held.
TEST_F(LocalStoreTest, AFailedWriteIsTracedAndKeepsTheOldFile) {
    // A disk that fills up during the write: in a child process whose files cannot grow past 64 bytes.
    const int status = testsupport::runInChild([&] {
        LocalStore store("Store", dir.path());
        store.set("payload", "old");
        if (!store.flush()) return 10;
        // Set only after the old save is on disk. The 4096 characters that follow cannot fit in 64
        // bytes, so the write fails partway. The limit would hit every later file of this process,
        // hence the child.
        testsupport::limitFileSize(64);
        store.set("payload", std::string(4096, 'n'));
        TraceCapture traces;
        if (store.flush()) return 11;
        if (!traces.contains("The saved game " + store.path().string() + " was not written")) return 12;
        LocalStore again("Store", dir.path());
        const Value* kept = again.get("payload");
        if (!kept || !(*kept == Value("old"))) return 13;
        return filesIn(dir.path()).size() == 1 ? 0 : 14; // the failed temporary went too
    });
    EXPECT_EQ(status, 0);
}

TEST_F(LocalStoreTest, TwoProcessesSavingAtOnceNeverLetAReaderSeeATornRecord) {
    // Two writers hammer one store with records of changing sizes; each record says its own size.
    auto writer = [&](int id) {
        // The id is captured by value because the child's work must not depend on a parameter of a
        // call that has returned.
        return testsupport::startChild([&, id] {
            LocalStore store("Store", dir.path());
            for (int i = 0; i < 150; ++i) {
                // Sizes run from 500 to 6499 and jump about: writer 0 starts with 500 and then
                // 2419, writer 1 with 3229. A short record written over a longer one, or a mix of
                // both writers, would then fail to parse or disagree with its own size.
                const std::string pad((i * 7919 + id * 104729) % 6000 + 500, static_cast<char>('a' + id));
                store.set(
                    "payload",
                    Record{{{"writer", id}, {"size", static_cast<long long>(pad.size())}, {"pad", pad}}});
                store.flush();
            }
            return 0;
        });
    };
    const pid_t first = writer(0);
    const pid_t second = writer(1);
    int reads = 0, torn = 0;
    std::string example;
    // One reading of the file while the writers run. A text that does not parse and a pad whose
    // length differs from the recorded size both count as torn; the first parse error is kept to
    // explain a failure.
    auto check = [&] {
        auto bytes = AtomicFile::read(dir.path() / "Store.json");
        if (!bytes) return; // not written yet
        ++reads;
        try {
            const Value file = RecordText::read(*bytes);
            const Value& payload = *file.asRecord()->fields.find("slots")->asRecord()->fields.find("payload");
            const auto& f = payload.asRecord()->fields;
            if (static_cast<long long>(f.find("pad")->asText()->size()) != *f.find("size")->asInt()) ++torn;
        } catch (const std::exception& e) {
            ++torn;
            if (example.empty()) example = e.what() + std::string(" after ") + std::to_string(bytes->size());
        }
    };
    // With WNOHANG, waitpid gives 0 while a child still runs. Once a child has been collected,
    // further calls give -1, which also counts as finished, so the loop ends when neither gives 0.
    for (int alive = 2; alive > 0;) {
        check();
        alive = 0;
        for (pid_t pid : {first, second})
            if (::waitpid(pid, nullptr, WNOHANG) == 0) ++alive;
    }
    // A last read after both writers have ended, so at least one look at the file happens even if
    // they finished before the loop saw it.
    check();
    EXPECT_GT(reads, 0);
    EXPECT_EQ(torn, 0) << example;
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::filesystem::path>{"Store.json"}); // every temporary went
}

TEST_F(LocalStoreTest, AKillAtAnyMomentOfASaveLeavesAWholeRecord) {
    // The folder is shared by all rounds, so each later saver starts from what the previous kill
    // left. The different delays spread the kills over different moments of a save.
    for (int delayMs : {3, 11, 23, 41, 67}) {
        SCOPED_TRACE(delayMs);
        const pid_t saver = testsupport::startChild([&] {
            LocalStore store("Store", dir.path());
            for (long long n = 0;; ++n) {
                store.set("payload", Record{{{"n", n}, {"pad", std::string(20000 + n % 997, 'p')}}});
                store.flushInBackground();
            }
            return 0;
        });
        ::usleep(static_cast<useconds_t>(delayMs) * 1000);
        ::kill(saver, SIGKILL);
        // A death by signal is reported as 128 plus its number, here 137. Any other status would
        // mean the saver stopped by itself and the kill tested nothing.
        EXPECT_EQ(testsupport::waitChild(saver), 128 + SIGKILL);
        TraceCapture traces;
        LocalStore store("Store", dir.path());
        EXPECT_TRUE(traces.lines().empty()) << traces.lines().front(); // nothing set aside as damaged
        // The kill may have left a temporary behind, so it is cleared before counting; more than
        // one file after that would be a leftover under some other name.
        AtomicFile::removeTemporaries(dir.path());
        const auto files = filesIn(dir.path());
        EXPECT_LE(files.size(), 1u); // the store, once the first save got through
    }
}

TEST_F(LocalStoreTest, ACopyIsKeptOnceBeforeTheNextWriteReplacesUnusableData) {
    {
        LocalStore store("Store", dir.path());
        store.set("payload", "damaged part");
        ASSERT_TRUE(store.flush());
    }
    // Taken before the next write so that the copy can be compared with the data that write
    // replaces.
    const std::string before = slurp(dir.path() / "Store.json");
    LocalStore store("Store", dir.path());
    TraceCapture traces;
    EXPECT_TRUE(store.keepCopy("member a cannot be restored"));
    // Nothing was written between the two calls, so a second copy would hold the same bytes. The
    // call still succeeds and its trace names the existing copy.
    EXPECT_TRUE(store.keepCopy("member b cannot be restored")); // the same copy serves
    const auto copy = dir.path() / "Store.json.damaged-20261230-021500";
    EXPECT_TRUE(traces.contains("The saved game " + store.path().string()));
    EXPECT_TRUE(traces.contains("kept a copy as " + copy.string()));
    EXPECT_TRUE(traces.contains("its copy is kept as " + copy.string()));
    store.set("payload", "fresh");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(slurp(copy), before);
    // After a write, new damage gets a copy of its own.
    EXPECT_TRUE(store.keepCopy("again"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "Store.json.damaged-20261230-021500-1"));
    // Nothing on disk yet: nothing to keep.
    testsupport::TempDir empty;
    // Having no file counts as success, so a caller that must keep a copy before writing is not
    // stopped on a first run.
    LocalStore fresh("Store", empty.path());
    EXPECT_TRUE(fresh.keepCopy("no file"));
    EXPECT_TRUE(filesIn(empty.path()).empty());
}

// Checks the override first, then clears it so that the environment variable decides the folder.
TEST_F(LocalStoreTest, LivesInTheUserDataFolderWhichASettingMoves) {
    UserDataDir::setOverride(dir.path() / "override");
    EXPECT_EQ(LocalStore("Store").path(), dir.path() / "override" / "Store.json");
    UserDataDir::clearOverride();
    const char* old = std::getenv("TARNOVEL_DATA_DIR");
    // Copied at once, because setenv may invalidate the text that getenv returned. After that the
    // old pointer only tells whether the variable was set at all.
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
    // The limit is inclusive: ten bytes pass with a limit of 10. With 9 the read is refused as a
    // whole and never returns a shortened text.
    EXPECT_EQ(AtomicFile::read(dir.path() / "f", &error, 10), "0123456789");
    EXPECT_EQ(AtomicFile::read(dir.path() / "f", &error, 9), std::nullopt);
    EXPECT_NE(error.find("larger than 9 bytes"), std::string::npos);
}
