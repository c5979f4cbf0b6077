/*
 * Checks that preferences survive restarts, full and read-only disks, damaged files and a killed
 * process. SaveFileTest opens the save in a temporary folder and looks at it from outside in two
 * ways: Durable reads committed rows through a second connection, while InTheFileAlone reads a
 * copy without the write-ahead log. Disk trouble comes from a file size limit, failing writes or a
 * small scratch disk. Replacements for fsync and fdatasync count flushes by thread, which shows
 * whether a frame itself waited for the disk.
 */
#include "engine/storage/save_file.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include <dlfcn.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/engine_test.h"
#include "support/failing_writes.h"
#include "support/scratch_disk.h"
#include "support/test_paths.h"

namespace {

/// The flushes that each thread has asked of the disk, through these stand-ins for the system's own.
thread_local int flushesOfThisThread = 0;

// Counts the call and passes it on. RTLD_NEXT finds the definition after this program's own, so
// the call does not come back here, and each name has its own pointer that is looked up once.
template <auto Name>
int Flush(int descriptor) {
    static auto* real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, Name));
    ++flushesOfThisThread;
    return real(descriptor);
}

// Named arrays, because a string literal cannot be a template argument.
constexpr char kFsync[] = "fsync";
constexpr char kFdatasync[] = "fdatasync";

} // namespace

extern "C" int fsync(int descriptor) {
    return Flush<kFsync>(descriptor);
}

extern "C" int fdatasync(int descriptor) {
    return Flush<kFdatasync>(descriptor);
}

namespace quendrix::engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// While it exists, no file can be written to.
class FullDisk {
public:
    // Lowers the soft limit alone. The hard limit stays, so that the destructor may raise the soft
    // one again without special rights.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit nothing{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    // The limit goes back up before the signal gets its old handler, so no write can meet both the
    // limit and a deadly signal.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _limit{};
    // Set up before the constructor's body lowers the limit. With the signal ignored, a write past
    // the limit returns an error; otherwise it would end the process.
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

std::string Contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class SaveFileTest : public support::EngineTest {
public:
    // Virtual so that a derived fixture can put the same save on another disk.
    virtual fs::path Directory() const { return _directory.Path() / "saves"; }
    fs::path File() const { return Directory() / SaveFile::kFileName; }

    // Stands for the next run of the game: whatever is read afterwards comes from the file and not
    // from memory.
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

    /// What the file itself holds, leaving out the log of commits not yet folded into it: what a power cut would
    /// leave, once the log's pages had not reached the disk.
    std::vector<std::string> InTheFileAlone() const {
        const fs::path copy = _directory.Path() / "alone.db";
        // Overwrites the last copy, since tests call this in a loop until the wanted state
        // appears.
        fs::copy_file(File(), copy, fs::copy_options::overwrite_existing);
        std::vector<std::string> entries;
        try {
            for (const SqlRow& row : Database::ReadOnly(copy).Query("SELECT key || '=' || entry FROM preferences")) {
                entries.push_back(row.Text(0));
            }
        } catch (const DatabaseError&) {
            // Not even the table has been folded in.
        }
        return entries;
    }

private:
    support::TemporaryDirectory _directory;
};

TEST_F(SaveFileTest, EveryTypeComesBackInTheNextRun) {
    // Seven bytes with a zero, a quote and a two-byte letter; the explicit length keeps the text
    // from ending at the zero.
    const std::string text("a:b\0'é", 7);
    SaveFile::Open(Directory());
    for (Preferences* store : {&Preferences::Plain(), &Preferences::Obscured()}) {
        store->Set("bool", true);
        // The two stores get different values under one key, so mixing them up would show.
        store->Set("int", store == &Preferences::Plain() ? -1 : -2);
        store->Set("uint", ~0U);
        store->Set("long", std::numeric_limits<std::int64_t>::min());
        store->Set("ulong", std::numeric_limits<std::uint64_t>::max());
        store->Set("float", 0.1F);
        store->Set("double", 1e-310);
        store->Set("text", text);
        store->Set("deleted", "soon");
        // Commits the entry first, so that the deletion has to remove a stored row and not just a
        // pending change.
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
        // An entry of another type counts as missing for this getter, which then returns the
        // default.
        EXPECT_EQ(store->GetInt("float", 9), 9);
    }
}

TEST_F(SaveFileTest, WritesBecomeDurableAtTheEndOfTheFrameAndAfterTheLastSuspendHandler) {
    SaveFile::Open(Directory());
    Preferences::Plain().Set("a", 1);
    // A second connection sees no row before the frame has ended.
    EXPECT_THAT(Durable(), testing::IsEmpty());
    RunFrames();
    EXPECT_THAT(Durable(), ElementsAre("a=int32:1"));

    // The value set by the handler must be in the file too, so the commit has to come after the
    // handlers have run.
    Application::Suspending().Subscribe(this, [] { Preferences::Plain().Set("a", 2); });
    App().SetFocus(false);
    EXPECT_THAT(Durable(), ElementsAre("a=int32:2"));
    // A suspended game may be followed by a power cut, so it waits for the disk.
    EXPECT_THAT(InTheFileAlone(), ElementsAre("a=int32:2"));
}

TEST_F(SaveFileTest, AFramesCommitReachesTheDiskWithoutTheFrameWaitingForIt) {
    SaveFile::Open(Directory());
    Preferences::Plain().Set("a", 1);
    RunFrames();
    EXPECT_THAT(Durable(), ElementsAre("a=int32:1"));
    // The log is folded in on another thread, so this polls for up to 500 * 10 ms = 5 seconds and
    // stops as soon as a row is there.
    for (int tries = 0; tries < 500 && InTheFileAlone().empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_THAT(InTheFileAlone(), ElementsAre("a=int32:1"));

    Preferences::Plain().Set("a", 2);
    // Unlike the end of a frame, this returns once the value is in the file itself, so no polling
    // is needed.
    EXPECT_TRUE(SaveFile::CommitAndSync());
    EXPECT_THAT(InTheFileAlone(), ElementsAre("a=int32:2"));
}

TEST_F(SaveFileTest, NoCommitOfAFrameNorAStartWaitsForTheDisk) {
    // The first start makes the file.
    int flushes = flushesOfThisThread;
    SaveFile::Open(Directory());
    Preferences::Plain().Set("a", 0);
    RunFrames();
    // From here on this holds the flushes of the first start. The restart that follows lies
    // outside both counted spans.
    flushes = flushesOfThisThread - flushes;
    Restart();

    // A start on a file that exists, and commits that each come once the one before has been folded in.
    const int before = flushesOfThisThread;
    SaveFile::Open(Directory());
    for (int frame = 1; frame <= 20; ++frame) {
        Preferences::Plain().Set("a", frame);
        RunFrames();
        for (int tries = 0;
             tries < 500 && InTheFileAlone() != std::vector<std::string>{fmt::format("a=int32:{}", frame)}; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // The count is by thread, so flushes made by the checkpointing thread do not appear in it.
    EXPECT_EQ(flushes + flushesOfThisThread - before, 0);
    EXPECT_THAT(InTheFileAlone(), ElementsAre("a=int32:20"));
}

TEST(DatabaseTest, AConnectionOpenedWhileAnotherClosesOnAnotherThreadWaitsForIt) {
    const support::TemporaryDirectory directory;
    const fs::path file = directory.Path() / "shared.db";
    // As the game's own connection does, this one keeps the file open throughout.
    Database kept(file);
    kept.ExecuteScript("CREATE TABLE t (v INTEGER)");
    constexpr int kOpenings = 1000;
    const auto openAndClose = [&file] {
        int failures = 0;
        for (int opening = 0; opening < kOpenings; ++opening) {
            try {
                Database(file).Query("SELECT count(*) FROM t");
            } catch (const DatabaseError&) {
                // Counted instead of asserted, so that both threads run all their openings and the
                // total is judged at the end.
                ++failures;
            }
        }
        return failures;
    };
    int otherFailures = 0;
    std::thread other([&] { otherFailures = openAndClose(); });
    const int failures = openAndClose();
    // The other thread writes its count into a local variable, which may be read only after the
    // join.
    other.join();
    EXPECT_EQ(failures + otherFailures, 0);
}

TEST(CheckpointerTest, BeginsTheLogAfreshItselfOnceItPassesItsBound) {
    const support::TemporaryDirectory directory;
    const fs::path file = directory.Path() / "log.db";
    Database database(file, Syncing::ByCheckpoint);
    database.ExecuteScript("CREATE TABLE t (v TEXT)");
    constexpr std::int64_t kBound = 8;
    // Nearly fills a page of 4096 bytes, so each insert lengthens the log by at least a page.
    const std::string page(4000, 'x');
    const int before = flushesOfThisThread;
    {
        Checkpointer checkpointer(file, kBound);
        std::uintmax_t longest = 0;
        for (int commit = 0; commit < 100; ++commit) {
            {
                // Held just for the insert: the inner block lets go of the log before the
                // checkpoint is requested and waited for.
                const std::unique_lock hold = checkpointer.HoldTheLog();
                database.Execute("INSERT INTO t VALUES (?)", {page});
            }
            checkpointer.Request();
            checkpointer.Wait();
            EXPECT_EQ(checkpointer.LastFailure(), std::nullopt);
            // The bound allows (8 + 4) * 4120 + 32 = 49472 bytes, while a log that kept growing
            // would pass 412000 after 100 commits of at least one page.
            longest = std::max(longest, fs::file_size(file.string() + "-wal"));
        }
        // Each commit writes a page of the table and one or two of its tree; the log begun afresh holds a page.
        EXPECT_LT(longest, (kBound + 4) * (4096 + 24) + 32);
        EXPECT_EQ(Database::ReadOnly(file).Query("SELECT count(*) FROM t").at(0).Integer(0), 100);
    }
    EXPECT_EQ(flushesOfThisThread - before, 0);
}

TEST_F(SaveFileTest, AnEditedObscuredEntryIsUnreadableAndTheRestStillLoad) {
    SaveFile::Open(Directory());
    Preferences::Obscured().Set("coins", 5);
    Preferences::Obscured().Set("score", 123456);
    Restart();
    EXPECT_THAT(Contents(File()), testing::Not(HasSubstr("123456")));
    // Gives every row the entry of the score. It is well formed but belongs to another key, so the
    // coins become unreadable while the score still reads.
    Database(File()).Execute("UPDATE preferences SET entry = (SELECT entry FROM preferences WHERE key = 'score')");

    SaveFile::Open(Directory());
    // The key is still known although its value cannot be read, which lets a caller tell damage
    // from absence.
    EXPECT_TRUE(Preferences::Obscured().HasKey("coins"));
    EXPECT_EQ(Preferences::Obscured().Find<int>("coins"), std::nullopt);
    EXPECT_EQ(Preferences::Obscured().Find<int>("score"), 123456);
}

TEST_F(SaveFileTest, EachDamagedFileIsSetAsideUntouched) {
    std::map<fs::path, std::string> setAside;
    // Byte 0 spoils the header itself; byte 4096 leaves the header whole and spoils what lies
    // deeper in the file.
    for (const int damagedByte : {0, 4096}) {
        Reopen();
        Preferences::Plain().Set("a", 1);
        Restart();
        // Opened for reading as well as writing, because writing alone would empty the file. The
        // temporary stream closes at the end of the statement, so the damage is written before the
        // next line reads it.
        std::fstream(File(), std::ios::in | std::ios::out | std::ios::binary).seekp(damagedByte) << "garbage";
        const std::string damaged = Contents(File());

        const std::optional<fs::path> aside = SaveFile::Open(Directory());
        ASSERT_TRUE(aside);
        setAside[*aside] = damaged;
        EXPECT_THAT(Logged(LogChannel::Error).back(), HasSubstr(aside->string()));
        EXPECT_FALSE(Preferences::Plain().HasKey("a"));
    }
    // Both files must survive under different names; a reused name would leave one entry in the
    // map.
    EXPECT_EQ(setAside.size(), 2U);
    for (const auto& [file, contents] : setAside) {
        EXPECT_TRUE(Contents(file) == contents) << file;
    }
}

TEST_F(SaveFileTest, AFileThatLostWhatItHeldIsSetAsideLikeOtherDamage) {
    const std::vector<std::pair<const char*, std::function<void()>>> damages{
        {"emptied", [&] { fs::resize_file(File(), 0); }},
        {"emptied with its log",
         [&] {
             // Truncating also creates a file that is missing, so all three exist and are empty
             // whatever the restart left.
             for (const char* suffix : {"", "-wal", "-shm"}) {
                 std::ofstream(File().string() + suffix, std::ios::trunc);
             }
         }},
        {"with a table of another layout",
         [&] {
             // Still a sound database, but the column for the entry is gone, so the layout has to
             // be checked and not just the file's health.
             Database(File()).ExecuteScript(
                 "DROP TABLE preferences; CREATE TABLE preferences (key TEXT PRIMARY KEY, value TEXT)");
         }},
    };
    for (const auto& [damage, apply] : damages) {
        Reopen();
        Preferences::Plain().Set("coins", 23400);
        Restart();
        apply();
        const std::string damaged = Contents(File());

        const std::optional<fs::path> aside = SaveFile::Open(Directory());
        ASSERT_TRUE(aside) << damage;
        EXPECT_TRUE(Contents(*aside) == damaged) << damage;
        EXPECT_THAT(Logged(LogChannel::Error).back(), HasSubstr(aside->string()));
        EXPECT_FALSE(Preferences::Plain().HasKey("coins")) << damage;
        EXPECT_EQ(SaveFile::Fault(), std::nullopt) << damage;

        // Setting the damage aside is not enough: the fresh file must also take a value and give
        // it back in the next run.
        Preferences::Plain().Set("coins", 1);
        Reopen();
        EXPECT_EQ(Preferences::Plain().GetInt("coins"), 1) << damage << ": the new save works";
    }
}

TEST_F(SaveFileTest, TheEmptyFileOfAFirstStartThatCouldNotWriteBeginsAfreshInSilence) {
    {
        const FullDisk full;
        EXPECT_EQ(SaveFile::Open(Directory()), std::nullopt);
        EXPECT_EQ(SaveFile::Fault(), WriteFault::NoSpace);
        Preferences::Plain().Set("coins", 5);
        RunFrames();
        // Restarts while the disk is still full, so the pending value cannot reach the file on the
        // way out.
        Restart();
    }
    ASSERT_EQ(fs::file_size(File()), 0U);

    // Compared with the count before, because the start on the full disk may have logged errors of
    // its own.
    const std::size_t errors = Logged(LogChannel::Error).size();
    EXPECT_EQ(SaveFile::Open(Directory()), std::nullopt);
    EXPECT_EQ(SaveFile::Fault(), std::nullopt);
    EXPECT_EQ(Logged(LogChannel::Error).size(), errors);
    EXPECT_FALSE(fs::exists(Directory() / "save.damaged-1.db"));
}

TEST_F(SaveFileTest, AWriteFaultIsToldOnceWithItsReasonAndAgainWhenSavingWorks) {
    // Each system error must lead to the reason that a player can act on; one without a special
    // meaning falls to Other.
    const std::vector<std::pair<int, WriteFault>> faults{
        {ENOSPC, WriteFault::NoSpace}, {EROFS, WriteFault::NoPermission}, {EIO, WriteFault::Other}};
    for (const auto& [error, fault] : faults) {
        Reopen();
        int told = 0;
        SaveFile::FaultChanged().Subscribe(this, [&] { ++told; });
        Preferences::Plain().Set("a", 1);
        // On the disk before the fault: a flush still under way could otherwise meet it, and be told at any later
        // frame.
        ASSERT_TRUE(SaveFile::CommitAndSync());
        {
            const support::FailingWrites failing(error);
            Preferences::Plain().Set("a", 2);
            // Long enough for the write to be tried again several times, which must not tell the
            // same fault anew.
            RunFor(10);
            EXPECT_EQ(SaveFile::Fault(), fault) << std::strerror(error);
            EXPECT_FALSE(SaveFile::Commit());
            EXPECT_EQ(told, 1);
        }
        EXPECT_THAT(Durable(), ElementsAre("a=int32:1"));
        RunFor(3);
        EXPECT_EQ(SaveFile::Fault(), std::nullopt);
        EXPECT_THAT(Durable(), ElementsAre("a=int32:2"));
        // The fault clears as soon as a write works, but the event waits until saving has held for
        // kHeldSeconds.
        EXPECT_EQ(told, 1) << "told once it holds";
        RunFor(SaveFile::kHeldSeconds);
        EXPECT_EQ(told, 2);
    }
}

TEST_F(SaveFileTest, ADiskThatKeepsFillingUpAndFreeingSpaceIsToldOnceEachWay) {
    SaveFile::Open(Directory());
    int told = 0;
    SaveFile::FaultChanged().Subscribe(this, [&] { ++told; });
    for (int turn = 0; turn < 5; ++turn) {
        // These frames take no time, while the checkpointing thread takes what it takes: a flush asked for in the turn
        // before could otherwise meet this turn's full disk, and be told at any later frame.
        ASSERT_TRUE(SaveFile::CommitAndSync());
        {
            const support::FailingWrites failing(ENOSPC);
            Preferences::Plain().Set("a", turn);
            RunFor(3);
            EXPECT_EQ(SaveFile::Fault(), WriteFault::NoSpace);
        }
        // Half the holding time, so the next turn's fault arrives before the recovery may be told.
        // Five turns therefore raise the event once.
        RunFor(SaveFile::kHeldSeconds / 2);
        EXPECT_EQ(SaveFile::Fault(), std::nullopt);
        EXPECT_THAT(Durable(), ElementsAre(fmt::format("a=int32:{}", turn)));
    }
    EXPECT_EQ(told, 1);
    RunFor(SaveFile::kHeldSeconds);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(SaveFile::Fault(), std::nullopt);
}

TEST_F(SaveFileTest, ACopyKeptForADamagedEntryIsMadeBeforeAnyWrite) {
    SaveFile::Open(Directory());
    int kept = 0;
    SaveFile::CopyKept().Subscribe(this, [&] { ++kept; });
    Preferences::Plain().Set("a", 1);
    RunFrames();
    const fs::path copy = Directory() / "save.damaged-1.db";
    {
        const FullDisk full;
        // The copy fails for now, but the request stays open: the later frames make it without
        // being asked again.
        EXPECT_EQ(SaveFile::KeepACopy(), std::nullopt);
        Preferences::Plain().Set("a", 2);
        RunFor(1);
        EXPECT_THAT(Durable(), ElementsAre("a=int32:1")) << "nothing is written before the copy";
        EXPECT_NE(SaveFile::Fault(), std::nullopt);
        EXPECT_FALSE(fs::exists(copy)) << "no part of a copy is left";
    }
    RunFor(3);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(SaveFile::KeepACopy(), copy);
    EXPECT_THAT(Durable(), ElementsAre("a=int32:2"));
    // The copy holds the value from before the failed attempt, although 2 was already waiting in
    // memory.
    EXPECT_EQ(Database::ReadOnly(copy).Query("SELECT entry FROM preferences").at(0).Text(0), "int32:1");

    // Asking again returns the same path and neither raises the event nor makes a second copy.
    EXPECT_EQ(SaveFile::KeepACopy(), copy) << "once a run";
    EXPECT_EQ(kept, 1);
    EXPECT_FALSE(fs::exists(Directory() / "save.damaged-2.db"));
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
    // The game goes on with the new value in memory while the file still holds the old one.
    EXPECT_EQ(Preferences::Plain().GetInt("a"), 2);
    EXPECT_THAT(Logged(LogChannel::Error), ElementsAre(HasSubstr("Saving failed")));
    RunFor(3);
    EXPECT_THAT(Durable(), ElementsAre("a=int32:2"));

    {
        const FullDisk full;
        Preferences::Plain().Set("a", 3);
        RunFrames();
    }
    // The disk has room again but no frame has run since, so the pending value reaches the file
    // only if quitting itself commits.
    App().Quit();
    EXPECT_THAT(Durable(), ElementsAre("a=int32:3")) << "quitting does not wait for the retry";
}

TEST_F(SaveFileTest, ASecondInstanceIsRefused) {
    SaveFile::Open(Directory());
    EXPECT_THAT([&] { DirectoryLock second(Directory()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Another instance")));
    // Lets go of the lock so that the test can take it first and see the save file refused in
    // turn.
    Restart();
    const DirectoryLock first(Directory());
    EXPECT_THROW(SaveFile::Open(Directory()), std::runtime_error);
}

/// The disk under the save directory is a small one of the test's own.
class SaveFileOnScratchDiskTest : public SaveFileTest {
public:
    // Where no such disk can be made, the tests are skipped and the disk stays unset, so Disk may
    // not be used.
    void SetUp() override {
        if (const auto reason = support::ScratchDisk::Unavailable()) {
            GTEST_SKIP() << "A full or read-only disk cannot be made here: " << *reason;
        }
        _disk.emplace(Directory().parent_path());
    }

    // Names the base version explicitly, as an unqualified call would come back here without end.
    // The save lies one level below the disk's own root.
    fs::path Directory() const override { return SaveFileTest::Directory().parent_path() / "disk" / "saves"; }
    support::ScratchDisk& Disk() { return *_disk; }

private:
    // A member of the derived class, so it goes before the temporary directory of the base in
    // which the disk sits.
    std::optional<support::ScratchDisk> _disk;
};

TEST_F(SaveFileOnScratchDiskTest, ADiskThatCannotBeWrittenAtStartLetsTheGamePlayOnWhatItHeld) {
    struct Case {
        const char* disk;
        bool heldASave;
        WriteFault fault;
        // Called with true to bring the trouble about and with false to end it.
        std::function<void(support::ScratchDisk&, bool)> set;
    };
    const std::vector<Case> cases{
        {"full", true, WriteFault::NoSpace, [](auto& disk, bool on) { on ? disk.Fill() : disk.Free(); }},
        {"read-only", true, WriteFault::NoPermission, [](auto& disk, bool on) { disk.SetReadOnly(on); }},
        {"read-only, with no folder yet", false, WriteFault::NoPermission,
         [](auto& disk, bool on) { disk.SetReadOnly(on); }},
    };
    for (const Case& test : cases) {
        // Each case begins without a save or its folder, which the last case depends on.
        fs::remove_all(Directory());
        if (test.heldASave) {
            SaveFile::Open(Directory());
            Preferences::Obscured().Set("coins", 23400);
            Restart();
        }
        test.set(Disk(), true);

        // Nothing is set aside: a disk that cannot be written does not make the save a damaged
        // one.
        EXPECT_EQ(SaveFile::Open(Directory()), std::nullopt) << test.disk;
        EXPECT_EQ(SaveFile::Fault(), test.fault) << test.disk;
        EXPECT_EQ(Preferences::Obscured().GetInt("coins"), test.heldASave ? 23400 : 0) << test.disk;
        Preferences::Obscured().Set("coins", 23500);
        RunFor(3);
        EXPECT_FALSE(SaveFile::Commit()) << test.disk << ": nothing failed is reported as done";

        test.set(Disk(), false);
        RunFor(3);
        EXPECT_EQ(SaveFile::Fault(), std::nullopt) << test.disk;
        // Reads from the file again, which proves that the coins set during the trouble were
        // written once it ended.
        Reopen();
        EXPECT_EQ(Preferences::Obscured().GetInt("coins"), 23500) << test.disk;
        Restart();
    }
}

TEST_F(SaveFileOnScratchDiskTest, ADamagedSaveOnAReadOnlyDiskIsLeftAsItIsForAStartThatCanSetItAside) {
    SaveFile::Open(Directory());
    Preferences::Plain().Set("coins", 23400);
    Restart();
    fs::resize_file(File(), 0);
    Disk().SetReadOnly(true);

    EXPECT_EQ(SaveFile::Open(Directory()), std::nullopt);
    EXPECT_EQ(SaveFile::Fault(), WriteFault::NoPermission);
    Disk().SetReadOnly(false);
    // The disk takes writes again, yet this run must leave the damaged file alone; the next start
    // is the one that sets it aside.
    Preferences::Plain().Set("coins", 1);
    RunFor(3);
    EXPECT_FALSE(SaveFile::Commit()) << "a damaged file is never written over";
    EXPECT_EQ(fs::file_size(File()), 0U);

    Restart();
    EXPECT_TRUE(SaveFile::Open(Directory()));
}

TEST_F(SaveFileOnScratchDiskTest, ADiskThatFillsUpWhileTheGameRunsIsToldAndTriedAgain) {
    SaveFile::Open(Directory());
    Preferences::Plain().SetString("a", "1");
    RunFrames();
    Disk().Fill();
    // A megabyte cannot fit into space that the file already has, so the write needs room that the
    // full disk lacks.
    Preferences::Plain().SetString("a", std::string(1 << 20, 'x'));
    RunFor(3);
    EXPECT_EQ(SaveFile::Fault(), WriteFault::NoSpace);
    EXPECT_THAT(Durable(), ElementsAre("a=string:1"));

    Disk().Free();
    // Replaces the large value before it could be written, so the retry saves the newest state and
    // not the one that failed.
    Preferences::Plain().SetString("a", "2");
    RunFor(3);
    EXPECT_EQ(SaveFile::Fault(), std::nullopt);
    EXPECT_THAT(Durable(), ElementsAre("a=string:2"));
}

TEST_F(SaveFileTest, TheFolderIsTheOwnersAloneAndSoAreItsFiles) {
    SaveFile::Open(Directory());
    Preferences::Plain().Set("a", 1);
    RunFrames();
    EXPECT_EQ(fs::status(Directory()).permissions(), fs::perms(0700));
    EXPECT_TRUE(fs::exists(Directory() / SaveFile::kKeptName));
    // Looks while the save is open, so that files which exist just for that time are covered as
    // well.
    for (const fs::directory_entry& entry : fs::directory_iterator(Directory())) {
        EXPECT_EQ(entry.status().permissions(), fs::perms(0600)) << entry.path();
    }

    // As an earlier version left them.
    Restart();
    for (const fs::path& file : {File(), Directory() / SaveFile::kKeptName}) {
        // Loosened to be readable by everyone; the next opening has to tighten the files that it
        // finds and not just those that it makes.
        fs::permissions(file, fs::perms(0644));
    }
    SaveFile::Open(Directory());
    for (const fs::path& file : {File(), Directory() / SaveFile::kKeptName}) {
        EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600)) << file;
    }
}

/// Each frame writes its number under many keys of both stores, then reports it as committed.
class KilledWriterTest : public SaveFileTest {
public:
    static constexpr int kKeys = 20;

    // The filler makes a frame's 20 entries more than 10000 bytes, which spans several pages, so a
    // kill can fall in the middle of a commit.
    static std::string Padded(int frame) { return std::to_string(frame) + std::string(500, '.'); }

    [[noreturn]] void WriteForEver(int pipe) {
        SaveFile::Open(Directory());
        // Goes on from the number in the file, so the count rises across writers; an empty store
        // starts at 1.
        for (int frame = Preferences::Plain().GetInt("frame") + 1;; ++frame) {
            Preferences::Plain().Set("frame", frame);
            for (int key = 0; key < kKeys; ++key) {
                Preferences::Obscured().Set(std::to_string(key), Padded(frame));
            }
            RunFrames();
            // Reported after the frame has committed, so a number in the pipe is a promise that
            // the file must keep.
            if (write(pipe, &frame, sizeof frame) < 0) {
                // Leaves at once, without running the exit handlers that the child copied from the
                // test program.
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
            // An exception may not unwind into the child's copy of the test runner; noexcept ends
            // the process instead.
            [&]() noexcept { WriteForEver(ends[1]); }();
        }
        // With the parent's own writing end closed, reading the pipe ends once the writer is dead
        // instead of waiting for ever.
        close(ends[1]);
        usleep(microseconds);
        int status = 0;
        EXPECT_TRUE(writer > 0 && kill(writer, SIGKILL) == 0 && waitpid(writer, &status, 0) == writer);
        // A writer that ended by itself, for example by an uncaught exception, would fail here.
        EXPECT_EQ(WTERMSIG(status), SIGKILL);

        std::optional<int> reported;
        // The numbers stay in the pipe after the writer's death, and the last one read is the
        // newest.
        for (int frame = 0; read(ends[0], &frame, sizeof frame) > 0;) {
            reported = frame;
        }
        close(ends[0]);
        return reported;
    }
};

TEST_F(KilledWriterTest, AlwaysLeavesAStateThatItHadCommitted) {
    // A fixed seed repeats the same delays, though where each kill falls still varies.
    std::mt19937 random(1);
    int frame = 0;
    // Runs at least 40 rounds and goes on while no frame has been committed, as early kills may
    // come before the first one.
    for (int round = 0; round < 40 || frame == 0; ++round) {
        ASSERT_LT(round, 500) << "the writer never committed anything";
        // A writer killed before its first report leaves the last known state, so that number
        // stands in for the report.
        const int reported = KillAWriterAfter(random() % 40'000).value_or(frame);

        ASSERT_EQ(SaveFile::Open(Directory()), std::nullopt);
        frame = Preferences::Plain().GetInt("frame");
        // The kill may fall between the commit and its report: with 7 reported, the file may hold
        // 8 but nothing older than 7.
        ASSERT_THAT(frame, testing::AnyOf(reported, reported + 1));
        for (int key = 0; key < kKeys; ++key) {
            // Each key must carry the number found in the other store, so a commit that was half
            // applied would show. The default covers a file without any frame yet.
            ASSERT_EQ(Preferences::Obscured().GetString(std::to_string(key), Padded(0)), Padded(frame));
        }
        // Closes the save before the next round, since the next writer could not open a folder
        // that is still locked.
        Restart();
    }
}

} // namespace
} // namespace quendrix::engine
