#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/storage/checkpointer.h"
#include "engine/storage/database.h"
#include "engine/storage/directory_lock.h"
#include "engine/storage/preferences.h"

namespace quendrix::engine {

/// Keeps both preference stores in one SQLite file. Writes are committed together at the end of each frame and after
/// `Application::Suspending`, so a crash leaves the file as some whole frame left it. A frame's commit waits for no
/// disk: it survives the end of the process at once, and reaches the disk moments later on a thread of its own, in
/// time for a power cut; a suspended game waits for it. Until a file is opened the stores live in memory alone.
class SaveFile final : public Tracked {
public:
    static constexpr std::string_view kFileName = "save.db";
    /// Made beside the file once it has held a commit: an empty save.db beside it has lost what it held.
    static constexpr std::string_view kKeptName = "save.kept";

    /// Claims the directory, making it if need be, and replaces the stores' contents with the file's. A damaged file
    /// is renamed and a fresh one begun; the result is then its new name.
    ///
    /// A directory or file that cannot be written does not stop the game: the stores hold what could be read, `Fault`
    /// says why, and the file is tried again later. Throws DirectoryInUse only when another process holds the
    /// directory.
    static std::optional<std::filesystem::path> Open(const std::filesystem::path& directory);

    /// Commits all writes so far: they survive the end of the process now, and a power cut once they have reached
    /// the disk, moments later. On failure the file keeps its old state, the error is logged and the writes are tried
    /// again later. False also while what was committed earlier could not reach the disk; true when no file was ever
    /// asked for.
    static bool Commit();
    /// Commits as `Commit` does, and waits until the commits have reached the disk: for what another party forgets
    /// once it is told, such as a store's purchase.
    static bool CommitAndSync();
    /// Raised before each transaction, when there is something to write.
    static Event<>& Committing();

    /// Keeps a copy of the file as it is now, with its log, beside it as a damaged file is kept, for an entry that was
    /// found damaged: the copy holds the entry as it was, whatever is written over it next. Once a run; when the copy
    /// cannot be made now, nothing is written until it has been. The copy's name, once made.
    static std::optional<std::filesystem::path> KeepACopy();
    /// The copy that `KeepACopy` made in this run, if it has been made.
    static std::optional<std::filesystem::path> KeptCopy();
    /// Raised once the copy that `KeepACopy` asked for has been made.
    static Event<>& CopyKept();

    /// Why the writes cannot reach the file for now; none while they do.
    static std::optional<WriteFault> Fault();
    /// Raised when saving starts to fail, and once it has worked again for `kHeldSeconds` with no failure. A disk that
    /// keeps failing and working meanwhile raises nothing more.
    static Event<>& FaultChanged();
    /// Long enough for the stats' own saves, every 15 seconds, to have reached the disk twice.
    static constexpr double kHeldSeconds = 30;

private:
    friend class Preferences;

    static SaveFile& Current();

    std::filesystem::path File() const { return _directory / kFileName; }
    std::filesystem::path KeptMark() const { return _directory / kKeptName; }

    /// Opens the file for writing and checks it. Throws DatabaseError.
    Database Connect();
    void Read(Database& database);
    /// After a failure to write at start: whatever the file holds, read-only, and whether it may be written later.
    void ReadWhatRemains();
    std::filesystem::path SetAside();
    /// The first name of a damaged file that is free.
    std::filesystem::path FreeAsideName() const;
    /// Makes the copy that `KeepACopy` asked for, if it is still to be made. False when it cannot be made yet.
    bool MakeTheCopy();
    /// Tries again to open the directory and the file for writing.
    bool Reconnect();
    void Save(const Preferences& store);
    bool CommitNow(bool waitForTheDisk);
    void Disconnect();
    void Fail(WriteFault fault, std::string_view reason);
    void Worked();
    void CommitWhenDue();

    Preferences _plain;
    Preferences _obscured;
    std::filesystem::path _directory;
    std::optional<DirectoryLock> _lock;
    std::optional<Database> _database;
    /// False for a file that holds what could not be read: writing to it would mix two games.
    bool _mayConnect = true;
    bool _isKept = false;
    std::optional<WriteFault> _fault;
    /// Whether the last raise of `_faultChanged` told of a failure.
    bool _toldOfFailure = false;
    /// The real time since which saving has worked without a failure.
    std::optional<double> _worksSince;
    Event<> _faultChanged;
    bool _copyWanted = false;
    std::optional<std::filesystem::path> _copy;
    Event<> _copyKept;
    /// After a failed commit: the real time of the next attempt.
    std::optional<double> _retryAt;
    Event<> _committing;
    /// Set by `Application::Suspending`, for the commit that follows.
    bool _isSuspending = false;
    /// Made with the first commit to `_database`, and gone before it.
    std::unique_ptr<Checkpointer> _checkpointer;
};

} // namespace quendrix::engine
