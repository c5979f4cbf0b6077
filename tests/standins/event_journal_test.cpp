/*
 * Exercises the event journal on real files in a temporary folder, and once in memory. The tests
 * reopen the journal on the same folder to imitate runs of the game, and read both the raw files
 * and the parsed entries. Together they fix how the current file is turned over into the previous
 * one at the size bound, and what becomes of content left by an earlier run.
 */
#include "standins/sinks/event_journal.h"

#include <fstream>

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/test_paths.h"

namespace quendrix::standins {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string Read(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class EventJournalTest : public support::EngineTest {
protected:
    support::TemporaryDirectory _directory;
    // Members are initialised in the order of declaration, so the folder has to stand above the
    // two paths built from it.
    fs::path _file = _directory.Path() / EventJournal::kFileName;
    fs::path _previous = _directory.Path() / EventJournal::kPreviousFileName;
};

// Readers of the current file, such as the tools that follow the game's breadcrumbs, find each line there once told.
TEST_F(EventJournalTest, StartsAnewPastItsBoundAndKeepsTheFileBefore) {
    constexpr std::size_t kLimit = 2000;
    // Four runs of 25 lines number the data from 0 to 99 without a break, so a line lost at a
    // reopening would show in the count below.
    for (int run = 0; run < 4; ++run) {
        EventJournal journal(_directory.Path(), kLimit);
        for (int index = 0; index < 25; ++index) {
            journal.Record("test", "count", run * 25 + index);
            // Read while the journal is still open, so each line must have reached the file by the
            // time Record returns.
            const std::string current = Read(_file);
            ASSERT_LE(current.size(), kLimit);
            // In the format "{}" is the number and "}}" a single brace: run 2, index 7 expects the
            // file to end in "data":57} and a newline.
            ASSERT_THAT(current, testing::EndsWith(fmt::format(R"("data":{}}})"
                                                               "\n",
                                                               run * 25 + index)));
        }
    }
    ASSERT_TRUE(fs::exists(_previous));
    EXPECT_LE(fs::file_size(_previous), kLimit);
    EXPECT_GT(fs::file_size(_previous), kLimit / 2);
    for (const fs::path& file : {_file, _previous}) {
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }

    // The two files hold the latest lines, with none missing between them; so does a journal without a folder.
    const auto entries = EventJournal(_directory.Path(), kLimit).Entries("test");
    ASSERT_GT(entries.size(), 25U);
    // The data run up to 99, so with n entries kept the first must be 100 - n: 60 entries would
    // begin at 40. A gap between the files would break this.
    EXPECT_EQ(entries.front().data.AsUInt64(), 100 - entries.size());
    EXPECT_EQ(entries.back().data.AsInt64(), 99);

    EventJournal inMemory({}, kLimit);
    for (int index = 0; index < 100; ++index) {
        inMemory.Record("test", "count", index);
    }
    const auto kept = inMemory.Entries("test");
    ASSERT_GT(kept.size(), 25U);
    EXPECT_LT(kept.size(), 100U);
    EXPECT_EQ(kept.front().data.AsUInt64(), 100 - kept.size());
}

// An older game let the file grow without end: it is set aside whole, unread, and the journal starts anew.
TEST_F(EventJournalTest, SetsAsideAFilePastItsBoundUnread) {
    constexpr std::size_t kLimit = 2000;
    std::string old;
    for (int index = 0; index < 200; ++index) {
        old += fmt::format(R"({{"service":"test","name":"old","data":{}}})"
                           "\n",
                           index);
    }
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // the journal opens the file. The 200 lines come to 8490 bytes, well past the bound of 2000.
    std::ofstream(_file, std::ios::binary) << old;

    EventJournal journal(_directory.Path(), kLimit);
    // Checked before anything is recorded: opening the journal is what moves the file.
    EXPECT_EQ(Read(_previous), old);
    EXPECT_EQ(Read(_file), "");
    journal.Record("test", "new", {});
    const auto entries = journal.Entries("test");
    ASSERT_FALSE(entries.empty());
    EXPECT_LT(entries.size(), 60U) << "no more than the bound is read of the file set aside";
    // The last old line comes directly before the new one, so it is the end of the old file that
    // is read, not its beginning.
    EXPECT_EQ(entries.end()[-2].data.AsInt64(), 199);
    EXPECT_EQ(entries.back().name, "new");
}

TEST_F(EventJournalTest, ALineThatACrashCutShortSpoilsNoOther) {
    EventJournal(_directory.Path()).Record("test", "before", {});
    // Leaves half a line with no newline, to which the next record would otherwise be joined.
    std::ofstream(_file, std::ios::app) << R"({"time":"20)";
    EventJournal(_directory.Path()).Record("test", "after", {});

    EXPECT_EQ(EventJournal(_directory.Path()).Entries("test").size(), 2U);
    // Two newlines beside two readable entries mean that the fragment is gone; had it merely been
    // ended with a newline, there would be three.
    EXPECT_EQ(std::ranges::count(Read(_file), '\n'), 2);
}

} // namespace
} // namespace quendrix::standins
