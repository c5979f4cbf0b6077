#include "engine/storage/save_file.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/entry_text.h"
#include "engine/storage/private_files.h"

namespace quendrix::engine {
namespace {

namespace fs = std::filesystem;

constexpr double kRetrySeconds = 2;

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS preferences (
        obscured INTEGER NOT NULL,
        key TEXT NOT NULL,
        entry TEXT NOT NULL,
        PRIMARY KEY (obscured, key)
    ) WITHOUT ROWID)";

/// The columns of the schema in their order, each with its place in the primary key.
constexpr std::array<std::pair<std::string_view, int>, 3> kColumns{{{"obscured", 1}, {"key", 2}, {"entry", 0}}};

bool HasTheSchemasLayout(const std::vector<SqlRow>& columns) {
    // PRAGMA table_info gives cid, name, type, notnull, dflt_value, pk.
    return columns.size() == kColumns.size() && std::ranges::equal(columns, kColumns, [](const SqlRow& row, auto want) {
               return row.Text(1) == want.first && row.Integer(5) == want.second;
           });
}

std::uintmax_t SizeOf(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    return error ? 0 : size;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return file.string() + std::string(suffix);
}

} // namespace

SaveFile& SaveFile::Current() {
    return State<SaveFile>();
}

std::optional<WriteFault> SaveFile::Fault() {
    return Current()._fault;
}

Event<>& SaveFile::FaultChanged() {
    return Current()._faultChanged;
}

std::optional<fs::path> SaveFile::KeepACopy() {
    SaveFile& save = Current();
    if (!save._directory.empty()) {
        save._copyWanted = true;
        save.MakeTheCopy();
    }
    return save._copy;
}

std::optional<fs::path> SaveFile::KeptCopy() {
    return Current()._copy;
}

Event<>& SaveFile::CopyKept() {
    return Current()._copyKept;
}

std::optional<fs::path> SaveFile::Open(const fs::path& directory) {
    SaveFile& save = Current();
    save.Disconnect();
    save._lock.reset();
    save._plain = {};
    save._obscured = {};
    save._directory = directory;
    save._mayConnect = true;
    save._copyWanted = false;
    save._copy.reset();
    Application::On(Phase::Commit).Subscribe(&save, &SaveFile::CommitWhenDue);
    Application::Suspending().Subscribe(&save, [&save] { save._isSuspending = true; });

    try {
        MakePrivateDirectory(directory);
        save._lock.emplace(directory);
    } catch (const std::system_error& error) {
        save.Fail(WriteFaultOf(error.code().value()), error.what());
        return std::nullopt;
    }

    std::optional<fs::path> aside;
    try {
        try {
            save._database = save.Connect();
        } catch (const DatabaseError& error) {
            if (!error.IsDamage()) {
                throw;
            }
            aside = save.SetAside();
            Log::Error(fmt::format("The save file was damaged ({}). It has been kept as {}, and a new one begun.",
                                   error.what(), aside->string()));
            save._database = save.Connect();
        }
        save.Read(*save._database);
        // Now, so that the log is held before the first commit.
        save._checkpointer = std::make_unique<Checkpointer>(save.File());
    } catch (const DatabaseError& error) {
        save.Disconnect();
        save.Fail(error.Fault(), fmt::format("{}: {}", save.File().string(), error.what()));
        if (!aside) {
            save.ReadWhatRemains();
        }
    } catch (const std::system_error& error) {
        // A damaged file that cannot be moved aside: it stays as it is, and the game goes on without it.
        save.Disconnect();
        save._mayConnect = false;
        save.Fail(WriteFaultOf(error.code().value()), error.what());
    }
    return aside;
}

Database SaveFile::Connect() {
    const fs::path file = File();
    if (std::error_code error; !fs::exists(file)) {
        // Someone removed the save, and with it the game: what comes next starts afresh.
        fs::remove(KeptMark(), error);
    }
    // The game's own first start may leave an empty file, when it cannot write or is ended early, but never one that
    // had held a commit. A log beside it proves nothing: an interrupted first commit leaves one too. SQLite would
    // write to an empty file at once, so this is seen first.
    const bool lostItsSaves = fs::exists(KeptMark());
    if (lostItsSaves && fs::exists(file) && SizeOf(file) == 0) {
        throw DatabaseError("it has lost the saves that it held", true);
    }
    MakePrivateFile(file);
    for (const char* suffix : {"-wal", "-shm"}) {
        KeepPrivate(WithSuffix(file, suffix));
    }
    // An earlier version made the mark as the umask allowed.
    KeepPrivate(KeptMark());

    Database database(file, Syncing::ByCheckpoint);
    if (database.Query("PRAGMA integrity_check(1)").at(0).Text(0) != "ok") {
        throw DatabaseError("it failed the integrity check", true);
    }
    const std::vector<SqlRow> columns = database.Query("PRAGMA table_info(preferences)");
    if (columns.empty()) {
        if (lostItsSaves || !database.Query("SELECT 1 FROM sqlite_master").empty()) {
            throw DatabaseError("it has lost the saves that it held", true);
        }
    } else if (!HasTheSchemasLayout(columns)) {
        throw DatabaseError("its table of preferences has another layout", true);
    }
    database.MakeSchema(kSchema);
    _isKept = fs::exists(KeptMark());
    return database;
}

void SaveFile::Read(Database& database) {
    _plain = {};
    _obscured = {};
    for (const SqlRow& row : database.Query("SELECT obscured, key, entry FROM preferences")) {
        const bool isObscured = row.Integer(0) != 0;
        const std::string key = row.Text(1);
        const std::optional<std::string> text = isObscured ? Reveal(key, row.Text(2)) : row.Text(2);
        (isObscured ? _obscured : _plain)._entries[key] = text ? ReadEntry(*text) : std::nullopt;
    }
}

void SaveFile::ReadWhatRemains() {
    if (!fs::exists(File())) {
        return;
    }
    try {
        Database database = Database::ReadOnly(File());
        if (database.Query("PRAGMA integrity_check(1)").at(0).Text(0) != "ok") {
            throw DatabaseError("it failed the integrity check", true);
        }
        if (!database.Query("PRAGMA table_info(preferences)").empty()) {
            Read(database);
        }
        Log::Info("The save file has been read, and the game goes on from it.");
    } catch (const DatabaseError& error) {
        _plain = {};
        _obscured = {};
        _mayConnect = false;
        Log::Error(fmt::format("The save file cannot be read either ({}). The game goes on without it.", error.what()));
    }
}

fs::path SaveFile::FreeAsideName() const {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = File().replace_extension(fmt::format("damaged-{}.db", number));
    }
    return aside;
}

fs::path SaveFile::SetAside() {
    const fs::path file = File();
    const fs::path aside = FreeAsideName();
    // The log holds the latest commits. It goes first, so that it can never be applied to the fresh file.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(WithSuffix(file, suffix))) {
            fs::rename(WithSuffix(file, suffix), WithSuffix(aside, suffix));
        }
    }
    // What the fresh file will hold is all that the mark stands for.
    std::error_code error;
    fs::remove(KeptMark(), error);
    _isKept = false;
    return aside;
}

bool SaveFile::MakeTheCopy() {
    if (!_copyWanted || _copy) {
        return true;
    }
    const fs::path aside = FreeAsideName();
    std::vector<fs::path> made;
    const auto copyAll = [&] {
        // The file goes first: what a checkpoint folds into it meanwhile is in the log too, and the log is only
        // begun anew by a commit, which cannot come while this runs.
        for (const char* suffix : {"", "-wal"}) {
            if (fs::exists(WithSuffix(File(), suffix))) {
                made.push_back(WithSuffix(aside, suffix));
                fs::copy_file(WithSuffix(File(), suffix), made.back());
                KeepPrivate(made.back());
                if (_checkpointer) {
                    _checkpointer->MakeDurable(made.back());
                }
            }
        }
    };
    const auto failed = [&](WriteFault fault, std::string_view reason) {
        std::error_code ignored;
        for (const fs::path& part : made) {
            fs::remove(part, ignored);
        }
        Fail(fault, fmt::format("A copy of the save cannot be kept as {}: {}", aside.string(), reason));
        return false;
    };
    try {
        if (_database) {
            // Holding the file for writing keeps out any other writer for as long as the copy takes, and holding the
            // log keeps the checkpointing thread from beginning it afresh meanwhile.
            std::unique_lock<std::mutex> hold;
            if (_checkpointer) {
                hold = _checkpointer->HoldTheLog();
            }
            _database->Transaction(copyAll);
        } else {
            copyAll();
        }
    } catch (const DatabaseError& error) {
        return failed(error.Fault(), error.what());
    } catch (const std::system_error& error) {
        return failed(WriteFaultOf(error.code().value()), error.what());
    }
    if (made.empty()) {
        // Nothing on disk yet to keep a copy of: what is damaged was never written.
        _copyWanted = false;
        return true;
    }
    _copy = aside;
    Log::Info(fmt::format("A saved entry was damaged. The save as it was has been kept as {}.", aside.string()));
    _copyKept.RaiseGuarded();
    return true;
}

bool SaveFile::Reconnect() {
    if (!_mayConnect) {
        return false;
    }
    try {
        MakePrivateDirectory(_directory);
        if (!_lock) {
            _lock.emplace(_directory);
        }
        _database = Connect();
        return true;
    } catch (const DatabaseError& error) {
        // Damage found now is left as it is: the stores hold this run alone, and the player knows it is not kept.
        _mayConnect = !error.IsDamage();
        Fail(error.Fault(), error.what());
    } catch (const std::system_error& error) {
        Fail(WriteFaultOf(error.code().value()), error.what());
    } catch (const DirectoryInUse& error) {
        // Another instance claimed the directory meanwhile.
        _mayConnect = false;
        Fail(WriteFault::Other, error.what());
    }
    return false;
}

void SaveFile::Save(const Preferences& store) {
    const bool isObscured = &store == &_obscured;
    const std::int64_t obscured = isObscured ? 1 : 0;
    for (const std::string& key : store._unsavedKeys) {
        if (const Preferences::Value* value = store.FindValue(key)) {
            const std::string text = WriteEntry(*value);
            _database->Execute("REPLACE INTO preferences VALUES (?, ?, ?)",
                               {obscured, key, isObscured ? Obscure(key, text) : text});
        } else {
            _database->Execute("DELETE FROM preferences WHERE obscured = ? AND key = ?", {obscured, key});
        }
    }
}

bool SaveFile::Commit() {
    return Current().CommitNow(false);
}

bool SaveFile::CommitAndSync() {
    return Current().CommitNow(true);
}

bool SaveFile::CommitNow(bool waitForTheDisk) {
    if (_directory.empty()) {
        return true;
    }
    if (!_database && !Reconnect()) {
        return false;
    }
    if (!_checkpointer) {
        _checkpointer = std::make_unique<Checkpointer>(File());
    }
    if (!_plain._unsavedKeys.empty() || !_obscured._unsavedKeys.empty()) {
        if (!MakeTheCopy()) {
            return false;
        }
        _committing.RaiseGuarded();
        try {
            const std::unique_lock hold = _checkpointer->HoldTheLog();
            _database->Transaction([this] {
                Save(_plain);
                Save(_obscured);
            });
        } catch (const DatabaseError& error) {
            Fail(error.Fault(), error.what());
            return false;
        }
        _plain._unsavedKeys.clear();
        _obscured._unsavedKeys.clear();
        _checkpointer->Request();
        if (!_isKept && MakePrivateFile(KeptMark())) {
            _checkpointer->MakeDurable(KeptMark());
            _isKept = true;
        }
    }
    if (_checkpointer->LastFailure()) {
        // Until the disk has taken the commits again, each attempt waits for it, so as to know.
        _checkpointer->Request();
        waitForTheDisk = true;
    }
    if (waitForTheDisk) {
        _checkpointer->Wait();
    }
    if (const std::optional<Checkpointer::Failure> failure = _checkpointer->LastFailure()) {
        // What was committed is in the log, safe from the end of the process but not yet from a power cut.
        Fail(failure->fault, failure->reason);
        return false;
    }
    Worked();
    return true;
}

void SaveFile::Disconnect() {
    // Its connection first: the file's last one to close checkpoints what is left.
    _checkpointer.reset();
    _database.reset();
}

Event<>& SaveFile::Committing() {
    return Current()._committing;
}

void SaveFile::Fail(WriteFault fault, std::string_view reason) {
    _retryAt = Time::UnscaledNow() + kRetrySeconds;
    _worksSince.reset();
    if (!_fault) {
        _fault = fault;
        Log::Error(fmt::format("Saving failed and will be tried again: {}", reason));
        if (!std::exchange(_toldOfFailure, true)) {
            _faultChanged.RaiseGuarded();
        }
    }
}

void SaveFile::Worked() {
    _retryAt.reset();
    const double now = Time::UnscaledNow();
    if (std::exchange(_fault, std::nullopt)) {
        Log::Info("Saving works again.");
        _worksSince = now;
    }
    // Told only once it holds: a disk that keeps filling up and freeing space would otherwise be told at each turn.
    if (_toldOfFailure && now - _worksSince.value_or(now) >= kHeldSeconds) {
        _toldOfFailure = false;
        _worksSince.reset();
        _faultChanged.RaiseGuarded();
    }
}

void SaveFile::CommitWhenDue() {
    // Once suspended the process may be ended, or the machine turned off, before the next frame.
    if (std::exchange(_isSuspending, false)) {
        CommitNow(true);
    } else if (Application::IsPaused() || Time::UnscaledNow() >= _retryAt.value_or(0)) {
        CommitNow(false);
    }
}

} // namespace quendrix::engine
