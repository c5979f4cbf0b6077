#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/storage/database.h"

namespace quendrix::engine {

/// Brings the commits of a file opened with `Syncing::ByCheckpoint` to its disk on a thread of its own, through a
/// connection of its own, so that the committing thread never waits for the disk.
class Checkpointer {
public:
    struct Failure {
        WriteFault fault;
        std::string reason;
    };

    explicit Checkpointer(std::filesystem::path file);
    /// Brings what was asked for to the disk first.
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    /// Asks for every commit made so far to reach the disk.
    void Request();
    /// Waits until what was asked for so far has reached the disk, or failed to.
    void Wait();
    /// Why the latest attempt failed; none once one has worked.
    std::optional<Failure> LastFailure() const;

private:
    void Run();

    const std::filesystem::path _file;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::uint64_t _requested = 0;
    std::uint64_t _done = 0;
    bool _stopping = false;
    std::optional<Failure> _failure;
    /// Last, so that it starts once the rest is made.
    std::thread _thread;
};

} // namespace quendrix::engine
