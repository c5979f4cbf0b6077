#include "engine/storage/save_file.h"

#include <csignal>
#include <fstream>
#include <random>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/engine_test.h"
#include "support/test_paths.h"

namespace quendrix::engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// While it exists, no file can be written to.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit nothing{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _limit{};
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

std::string Contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class SaveFileTest : public support::EngineTest {
public:
    fs::path Directory() const { return _directory.Path() / "saves"; }
    fs::path File() const { return Directory() / SaveFile::kFileName; }

    void Reopen() {
        Restart();
        SaveFile::Open(Directory());
    }

    /// What a crash at this moment would leave.
    std::vector<std::string> Durable() const {
        std::vector<std::string> entries;
        for (const SqlRow& row : Database(File()).Query("SELECT key || '=' || entry FROM preferences")) {
            entries.push_back(row.Text(0));
        }
        return entries;
    }

private:
    support::TemporaryDirectory _directory;
};

TEST_F(SaveFileTest, EveryTypeComesBackInTheNextRun) {
    const std::string text("a:b\0'é", 7);
    SaveFile::Open(Directory());
    for (Preferences* store : {&Preferences::Plain(), &Preferences::Obscured()}) {
        store->Set("bool", true);
        store->Set("int", store == &Preferences::Plain() ? -1 : -2);
        store->Set("uint", ~0U);
        store->Set("long", std::numeric_limits<std::int64_t>::min());
        store->Set("ulong", std::numeric_limits<std::uint64_t>::max());
        store->Set("float", 0.1F);
        store->Set("double", 1e-310);
        store->Set("text", text);
        store->Set("deleted", "soon");
        RunFrames();
        store->DeleteKey("deleted");
    }
    Reopen();

    for (const Preferences* store : {&Preferences::Plain(), &Preferences::Obscured()}) {
        EXPECT_TRUE(store->Get<bool>("bool"));
        EXPECT_EQ(store->GetInt("int"), store == &Preferences::Plain() ? -1 : -2);
        EXPECT_EQ(store->Get<std::uint32_t>("uint"), ~0U);
        EXPECT_EQ(store->Get<std::int64_t>("long"), std::numeric_limits<std::int64_t>::min());
        EXPECT_EQ(store->Get<std::uint64_t>("ulong"), std::numeric_limits<std::uint64_t>::max());
        EXPECT_EQ(store->Get<float>("float"), 0.1F);
        EXPECT_EQ(store->Get<double>("double"), 1e-310);
        EXPECT_EQ(store->GetString("text"), text);
        EXPECT_FALSE(store->HasKey("deleted"));
        EXPECT_EQ(store->GetInt("float", 9), 9);
    }
}

TEST_F(SaveFileTest, WritesBecomeDurableAtTheEndOfTheFrameAndAfterTheLastSuspendHandler) {
    SaveFile::Open(Directory());
    Preferences::Plain().Set("a", 1);
    EXPECT_THAT(Durable(), testing::IsEmpty());
    RunFrames();
    EXPECT_THAT(Durable(), ElementsAre("a=int32:1"));

    Application::Suspending().Subscribe(this, [] { Preferences::Plain().Set("a", 2); });
    App().SetFocus(false);
    EXPECT_THAT(Durable(), ElementsAre("a=int32:2"));
}

TEST_F(SaveFileTest, AnEditedObscuredEntryIsUnreadableAndTheRestStillLoad) {
    SaveFile::Open(Directory());
    Preferences::Obscured().Set("coins", 5);
    Preferences::Obscured().Set("score", 123456);
    Restart();
    EXPECT_THAT(Contents(File()), testing::Not(HasSubstr("123456")));
    Database(File()).Execute("UPDATE preferences SET entry = (SELECT entry FROM preferences WHERE key = 'score')");

    SaveFile::Open(Directory());
    EXPECT_TRUE(Preferences::Obscured().HasKey("coins"));
    EXPECT_EQ(Preferences::Obscured().Find<int>("coins"), std::nullopt);
    EXPECT_EQ(Preferences::Obscured().Find<int>("score"), 123456);
}

TEST_F(SaveFileTest, EachDamagedFileIsSetAsideUntouched) {
    std::map<fs::path, std::string> setAside;
    for (const int damagedByte : {0, 4096}) {
        Reopen();
        Preferences::Plain().Set("a", 1);
        Restart();
        std::fstream(File(), std::ios::in | std::ios::out | std::ios::binary).seekp(damagedByte) << "garbage";
        const std::string damaged = Contents(File());

        const std::optional<fs::path> aside = SaveFile::Open(Directory());
        ASSERT_TRUE(aside);
        setAside[*aside] = damaged;
        EXPECT_THAT(Logged(LogChannel::Error).back(), HasSubstr(aside->string()));
        EXPECT_FALSE(Preferences::Plain().HasKey("a"));
    }
    EXPECT_EQ(setAside.size(), 2U);
    for (const auto& [file, contents] : setAside) {
        EXPECT_TRUE(Contents(file) == contents) << file;
    }
}

TEST_F(SaveFileTest, AFailedWriteKeepsTheOldStateIsLoggedOnceAndIsTriedAgain) {
    SaveFile::Open(Directory());
    Preferences::Plain().Set("a", 1);
    RunFrames();
    {
        const FullDisk full;
        Preferences::Plain().Set("a", 2);
        RunFor(10);
    }
    EXPECT_THAT(Durable(), ElementsAre("a=int32:1"));
    EXPECT_EQ(Preferences::Plain().GetInt("a"), 2);
    EXPECT_THAT(Logged(LogChannel::Error), ElementsAre(HasSubstr("Saving failed")));
    RunFor(3);
    EXPECT_THAT(Durable(), ElementsAre("a=int32:2"));

    {
        const FullDisk full;
        Preferences::Plain().Set("a", 3);
        RunFrames();
    }
    App().Quit();
    EXPECT_THAT(Durable(), ElementsAre("a=int32:3")) << "quitting does not wait for the retry";
}

TEST_F(SaveFileTest, ASecondInstanceIsRefused) {
    SaveFile::Open(Directory());
    EXPECT_THAT([&] { DirectoryLock second(Directory()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Another instance")));
    Restart();
    const DirectoryLock first(Directory());
    EXPECT_THROW(SaveFile::Open(Directory()), std::runtime_error);
}

/// Each frame writes its number under many keys of both stores, then reports it as committed.
class KilledWriterTest : public SaveFileTest {
public:
    static constexpr int kKeys = 20;

    static std::string Padded(int frame) { return std::to_string(frame) + std::string(500, '.'); }

    [[noreturn]] void WriteForEver(int pipe) {
        SaveFile::Open(Directory());
        for (int frame = Preferences::Plain().GetInt("frame") + 1;; ++frame) {
            Preferences::Plain().Set("frame", frame);
            for (int key = 0; key < kKeys; ++key) {
                Preferences::Obscured().Set(std::to_string(key), Padded(frame));
            }
            RunFrames();
            if (write(pipe, &frame, sizeof frame) < 0) {
                _exit(1);
            }
        }
    }

    /// Returns the last frame that the writer reported, if any.
    std::optional<int> KillAWriterAfter(useconds_t microseconds) {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            close(ends[0]);
            [&]() noexcept { WriteForEver(ends[1]); }();
        }
        close(ends[1]);
        usleep(microseconds);
        int status = 0;
        EXPECT_TRUE(writer > 0 && kill(writer, SIGKILL) == 0 && waitpid(writer, &status, 0) == writer);
        EXPECT_EQ(WTERMSIG(status), SIGKILL);

        std::optional<int> reported;
        for (int frame = 0; read(ends[0], &frame, sizeof frame) > 0;) {
            reported = frame;
        }
        close(ends[0]);
        return reported;
    }
};

TEST_F(KilledWriterTest, AlwaysLeavesAStateThatItHadCommitted) {
    std::mt19937 random(1);
    int frame = 0;
    for (int round = 0; round < 40 || frame == 0; ++round) {
        ASSERT_LT(round, 500) << "the writer never committed anything";
        const int reported = KillAWriterAfter(random() % 40'000).value_or(frame);

        ASSERT_EQ(SaveFile::Open(Directory()), std::nullopt);
        frame = Preferences::Plain().GetInt("frame");
        ASSERT_THAT(frame, testing::AnyOf(reported, reported + 1));
        for (int key = 0; key < kKeys; ++key) {
            ASSERT_EQ(Preferences::Obscured().GetString(std::to_string(key), Padded(0)), Padded(frame));
        }
        Restart();
    }
}

} // namespace
} // namespace quendrix::engine
