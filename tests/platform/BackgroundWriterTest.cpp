#include "platform/BackgroundWriter.h"

#include "../support/TempDir.h"
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

using platform::AtomicFile;
using platform::BackgroundWriter;

namespace {
struct BackgroundWriterTest : ::testing::Test {
    testsupport::TempDir dir;
    std::filesystem::path file() const { return dir.path() / "record.json"; }
    std::string content() const { return AtomicFile::read(file()).value_or("<none>"); }
};
} // namespace

TEST_F(BackgroundWriterTest, RequestsDuringAWriteMergeIntoTheLatest) {
    std::promise<void> started, release;
    auto releaseFuture = release.get_future().share();
    std::atomic<int> renders{0};
    BackgroundWriter writer(file(), {});
    writer.request([&] {
        ++renders;
        started.set_value();
        releaseFuture.wait(); // the first write is in flight while the others arrive
        return std::string("first");
    });
    started.get_future().wait();
    for (const char* text : {"second", "third", "latest"})
        writer.request([&renders, text] {
            ++renders;
            return std::string(text);
        });
    release.set_value();
    EXPECT_TRUE(writer.wait());
    EXPECT_EQ(renders.load(), 2); // the first and the latest: the two between were never built
    EXPECT_EQ(content(), "latest");
    EXPECT_TRUE(writer.wait()); // nothing pending: returns at once
}

TEST_F(BackgroundWriterTest, TheLastRequestIsWrittenBeforeTheWriterGoes) {
    {
        BackgroundWriter writer(file(), {});
        for (int i = 0; i < 5; ++i)
            writer.request([i] { return "record " + std::to_string(i); });
    }
    EXPECT_EQ(content(), "record 4");
}

TEST_F(BackgroundWriterTest, AFailedWriteIsReportedAndTheNextOneStillRuns) {
    std::vector<std::string> failures; // read once the writer is idle
    BackgroundWriter writer(dir.path() / "missing" / "record.json",
                            [&](const std::string& error) { failures.push_back(error); });
    writer.request([] { return std::string("lost"); });
    EXPECT_FALSE(writer.wait());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("missing"), std::string::npos) << failures[0];
    std::filesystem::create_directory(dir.path() / "missing");
    writer.request([] { return std::string("kept"); });
    EXPECT_TRUE(writer.wait());
    writer.request([]() -> std::string { throw std::bad_alloc(); }); // a record that cannot be built
    EXPECT_FALSE(writer.wait());
    EXPECT_EQ(AtomicFile::read(dir.path() / "missing" / "record.json"), "kept");
}
