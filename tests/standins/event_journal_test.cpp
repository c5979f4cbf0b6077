#include "standins/sinks/event_journal.h"

#include <fstream>

#include "support/engine_test.h"
#include "support/test_paths.h"

namespace quendrix::standins {
namespace {

class EventJournalTest : public support::EngineTest {
protected:
    support::TemporaryDirectory _directory;
    std::filesystem::path _file = _directory.Path() / EventJournal::kFileName;
};

TEST_F(EventJournalTest, StaysWithinItsSizeByForgettingTheOldest) {
    constexpr std::size_t kLimit = 2000;
    for (int run = 0; run < 4; ++run) {
        EventJournal journal(_directory.Path(), kLimit);
        for (int index = 0; index < 25; ++index) {
            journal.Record("test", "count", run * 25 + index);
            ASSERT_LE(std::filesystem::file_size(_file), kLimit);
        }
    }

    const auto entries = EventJournal(_directory.Path(), kLimit).Entries("test");
    ASSERT_GT(entries.size(), 10U);
    EXPECT_EQ(entries.front().data.AsUInt64(), 100 - entries.size());
    EXPECT_EQ(entries.back().data.AsInt64(), 99);
}

TEST_F(EventJournalTest, ALineThatACrashCutShortSpoilsNoOther) {
    EventJournal(_directory.Path()).Record("test", "before", {});
    std::ofstream(_file, std::ios::app) << R"({"time":"20)";
    EventJournal(_directory.Path()).Record("test", "after", {});

    EXPECT_EQ(EventJournal(_directory.Path()).Entries("test").size(), 2U);
}

} // namespace
} // namespace quendrix::standins
