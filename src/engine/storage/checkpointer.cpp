#include "engine/storage/checkpointer.h"

#include <array>
#include <chrono>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace quendrix::engine {
namespace {

/// While another connection checkpoints, or a commit lands in the middle of one.
constexpr auto kRetryAfter = std::chrono::milliseconds(20);

void SyncFileAndFolder(const std::filesystem::path& file) {
    for (const std::filesystem::path& path : {file, file.parent_path()}) {
        if (const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
            fsync(descriptor);
            close(descriptor);
        }
    }
}

/// The connections of the checkpointing thread: one that folds the log in and begins it afresh, and two that take
/// turns holding a read transaction, so that one always holds the log from being begun afresh by a commit.
class LogKeeper {
public:
    explicit LogKeeper(const std::filesystem::path& file) : _folder(file), _holders{Database(file), Database(file)} {
        // A checkpoint syncs the log before it folds it in and the file after; a commit here need not wait.
        _folder.ExecuteScript("PRAGMA synchronous = NORMAL");
    }

    ~LogKeeper() { LetGo(); }
    LogKeeper(const LogKeeper&) = delete;
    LogKeeper& operator=(const LogKeeper&) = delete;

    /// Holds the log as it is. No other commit may come meanwhile.
    void Open() {
        WriteACommit();
        Hold();
    }

    /// Empties the log, writes its first commit and holds it. No other commit may come meanwhile.
    void BeginAfresh() {
        LetGo();
        // Busy while another process reads the file: the log is then kept as it is, and only held.
        _folder.Fold(true);
        WriteACommit();
        Hold();
    }

    /// Folds in all that the log holds, as far as other readers let it. True when all of it is folded in; `logged`
    /// is then the log's length in pages.
    bool Fold(std::int64_t& logged) {
        std::optional<Database::LogPages> pages = _folder.Fold();
        if (pages && pages->folded < pages->logged) {
            // Held further on, at a commit not yet folded in, so that the hold never lets go of the log.
            Hold();
            pages = _folder.Fold();
        }
        logged = pages ? pages->logged : 0;
        return pages && pages->folded == pages->logged;
    }

private:
    /// Rewrites a value that nothing else reads. To a log that holds nothing, this is the commit that writes (and
    /// syncs) its header; to any other, it adds a page not yet folded in, on which the hold can begin.
    void WriteACommit() {
        _folder.Transaction([this] {
            const std::int64_t version = _folder.Query("PRAGMA user_version").at(0).Integer(0);
            _folder.ExecuteScript("PRAGMA user_version = " + std::to_string(version));
        });
    }

    /// A read transaction begun while the log holds pages not yet folded in takes a mark in the log, which keeps
    /// commits from beginning it afresh. The other holder lets go only once this one holds.
    void Hold() {
        const int next = _holding == 0 ? 1 : 0;
        _holders[next].ExecuteScript("BEGIN");
        _holders[next].Query("SELECT count(*) FROM sqlite_master");
        LetGo();
        _holding = next;
    }

    void LetGo() {
        if (_holding >= 0) {
            _holders[_holding].ExecuteScript("COMMIT");
            _holding = -1;
        }
    }

    Database _folder;
    std::array<Database, 2> _holders;
    int _holding = -1;
};

} // namespace

Checkpointer::Checkpointer(std::filesystem::path file, std::int64_t logBound)
    : _file(std::move(file)), _logBound(logBound), _thread([this] { Run(); }) {}

Checkpointer::~Checkpointer() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void Checkpointer::Request() {
    {
        const std::scoped_lock lock(_mutex);
        ++_requested;
    }
    _changed.notify_all();
}

void Checkpointer::MakeDurable(std::filesystem::path file) {
    {
        const std::scoped_lock lock(_mutex);
        _toMakeDurable.push_back(std::move(file));
        ++_requested;
    }
    _changed.notify_all();
}

void Checkpointer::Wait() {
    std::unique_lock lock(_mutex);
    const std::uint64_t asked = _requested;
    _changed.wait(lock, [&] { return _done >= asked; });
}

std::optional<Checkpointer::Failure> Checkpointer::LastFailure() const {
    const std::scoped_lock lock(_mutex);
    return _failure;
}

std::unique_lock<std::mutex> Checkpointer::HoldTheLog() {
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _isOpened; });
    }
    return std::unique_lock(_log);
}

void Checkpointer::Opened() {
    {
        const std::scoped_lock lock(_mutex);
        if (std::exchange(_isOpened, true)) {
            return;
        }
    }
    _changed.notify_all();
}

void Checkpointer::Run() {
    std::optional<LogKeeper> keeper;
    std::unique_lock lock(_mutex);
    // At once, so that the log is held before the file's first commit.
    ++_requested;
    while (true) {
        _changed.wait(lock, [this] { return _stopping || _done < _requested; });
        if (_done == _requested) {
            return;
        }
        const std::uint64_t asked = _requested;
        const std::vector<std::filesystem::path> toMakeDurable = std::move(_toMakeDurable);
        _toMakeDurable.clear();
        lock.unlock();

        for (const std::filesystem::path& file : toMakeDurable) {
            SyncFileAndFolder(file);
        }
        std::optional<Failure> failure;
        bool isDurable = false;
        try {
            if (!keeper) {
                const std::scoped_lock hold(_log);
                keeper.emplace(_file);
                keeper->Open();
            }
            Opened();
            std::int64_t logged = 0;
            isDurable = keeper->Fold(logged);
            if (isDurable && logged > _logBound) {
                const std::scoped_lock hold(_log);
                keeper->BeginAfresh();
            }
        } catch (const DatabaseError& error) {
            Opened();
            // Without a hold, commits begin the log afresh themselves, and wait for the disk, until it works again.
            keeper.reset();
            failure = Failure{error.Fault(), error.what()};
        }

        lock.lock();
        if (!failure && !isDurable && _stopping) {
            // The file's last connection, closed next, checkpoints all that is left.
            return;
        }
        if (failure || isDurable) {
            _failure = std::move(failure);
            _done = asked;
            _changed.notify_all();
        } else {
            // Asked again, so as to come back to it while anything waits.
            lock.unlock();
            std::this_thread::sleep_for(kRetryAfter);
            lock.lock();
        }
    }
}

} // namespace quendrix::engine
