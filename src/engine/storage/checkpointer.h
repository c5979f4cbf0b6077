#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/database.h"

namespace quendrix::engine {

/// Brings the commits of a file opened with `Syncing::ByCheckpoint` to its disk on a thread of its own, through
/// connections of its own, so that the committing thread never waits for the disk.
///
/// SQLite begins the log afresh at the first commit after all of it has been folded into the file, and that commit
/// syncs the log's new header before it returns. So this thread keeps a read transaction open on a recent commit,
/// which keeps any other connection from beginning the log afresh: their commits only append to it. The log is begun
/// afresh here alone, once it has grown past a bound, and this thread then writes its first commit itself, as it does
/// to a log that holds nothing when the file is opened, while `HoldTheLog` keeps the file's commits out.
class Checkpointer {
public:
    struct Failure {
        WriteFault fault;
        std::string reason;
    };

    /// Pages of log past which it is begun afresh: 16 MiB.
    static constexpr std::int64_t kLogBound = 4096;

    explicit Checkpointer(std::filesystem::path file, std::int64_t logBound = kLogBound);
    /// Brings what was asked for to the disk first.
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    /// Asks for every commit made so far to reach the disk.
    void Request();
    /// Asks for a file, and its name in its folder, to reach the disk with the next commits.
    void MakeDurable(std::filesystem::path file);
    /// Waits until what was asked for so far has reached the disk, or failed to.
    void Wait();
    /// Why the latest attempt failed; none once one has worked.
    std::optional<Failure> LastFailure() const;

    /// Held around each commit to the file. It waits only while the log is begun afresh, once in each `kLogBound`
    /// pages of commits, and until it is first held as the file is opened.
    [[nodiscard]] std::unique_lock<std::mutex> HoldTheLog();

private:
    void Run();
    /// Lets commits in once the first attempt to hold the log is over, whether it worked or not.
    void Opened();

    const std::filesystem::path _file;
    const std::int64_t _logBound;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::uint64_t _requested = 0;
    std::uint64_t _done = 0;
    bool _stopping = false;
    std::optional<Failure> _failure;
    /// Once the first attempt to hold the log is over, whether it worked or not.
    bool _isOpened = false;
    std::vector<std::filesystem::path> _toMakeDurable;
    std::mutex _log;
    /// Last, so that it starts once the rest is made.
    std::thread _thread;
};

} // namespace quendrix::engine
