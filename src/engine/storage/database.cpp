#include "engine/storage/database.h"

#include <cerrno>
#include <utility>

#include <sqlite3.h>

namespace quendrix::engine {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// How long a statement waits for a lock that another connection holds before it fails as busy.
constexpr int kBusyMilliseconds = 1000;

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, index, *real);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

SqlValue ReadColumn(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_NULL: return nullptr;
        case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, index));
        case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
        default:
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
            return std::string(bytes, bytes + sqlite3_column_bytes(statement, index));
    }
}

SqlRow ReadRow(sqlite3_stmt* statement) {
    std::vector<SqlValue> columns(sqlite3_column_count(statement));
    for (std::size_t index = 0; index < columns.size(); ++index) {
        columns[index] = ReadColumn(statement, static_cast<int>(index));
    }
    return SqlRow(std::move(columns));
}

/// A file name for SQLite's URIs, in which "%", "?" and "#" have a meaning.
std::string UriPath(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char character : std::filesystem::absolute(file).string()) {
        if (character == '%' || character == '?' || character == '#') {
            constexpr std::string_view kDigits = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(character);
            uri += {'%', kDigits[byte >> 4], kDigits[byte & 0xF]};
        } else {
            uri += character;
        }
    }
    return uri;
}

int LastErrorOf(sqlite3_file* file) {
    int error = 0;
    if (file != nullptr && file->pMethods != nullptr) {
        file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &error);
    }
    return error;
}

WriteFault FaultOf(int result, sqlite3* connection) {
    switch (result & 0xFF) {
        case SQLITE_FULL: return WriteFault::NoSpace;
        case SQLITE_READONLY:
        case SQLITE_PERM: return WriteFault::NoPermission;
        default: break;
    }
    // The latest error of the system may be that of the rollback after a failed write; each file keeps its own.
    sqlite3_file* file = nullptr;
    sqlite3_file* log = nullptr;
    sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    sqlite3_file_control(connection, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
    for (const int error : {LastErrorOf(log), LastErrorOf(file), sqlite3_system_errno(connection)}) {
        if (const WriteFault fault = WriteFaultOf(error); fault != WriteFault::Other) {
            return fault;
        }
    }
    return WriteFault::Other;
}

template <class T>
T ValueOr(const SqlValue& value, T fallback) {
    return std::holds_alternative<T>(value) ? std::get<T>(value) : fallback;
}

} // namespace

bool SqlRow::IsNull(std::size_t column) const {
    return std::holds_alternative<std::nullptr_t>(_columns.at(column));
}

std::int64_t SqlRow::Integer(std::size_t column) const {
    return ValueOr<std::int64_t>(_columns.at(column), 0);
}

double SqlRow::Real(std::size_t column) const {
    return ValueOr(_columns.at(column), static_cast<double>(Integer(column)));
}

std::string SqlRow::Text(std::size_t column) const {
    return ValueOr(_columns.at(column), std::string());
}

WriteFault WriteFaultOf(int systemError) {
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return WriteFault::NoSpace;
        case EROFS:
        case EACCES:
        case EPERM: return WriteFault::NoPermission;
        default: return WriteFault::Other;
    }
}

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Database::Database() : Database(":memory:") {}

Database::Database(const std::filesystem::path& file, Syncing syncing)
    : Database(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    // SQLite falls back to reading a file that it may not write, and would fail only at the first write.
    if (sqlite3_db_readonly(_connection.get(), "main") == 1) {
        throw DatabaseError("the file cannot be written", false, WriteFault::NoPermission);
    }
    std::error_code error;
    _isFresh = syncing == Syncing::ByCheckpoint && std::filesystem::file_size(file, error) == 0 && !error;
    // Putting a file that holds nothing in WAL mode writes its first page, which has nothing to lose.
    ExecuteScript(_isFresh ? "PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL;" : "PRAGMA journal_mode = WAL;");
    ExecuteScript("PRAGMA synchronous = FULL;");
    if (syncing == Syncing::ByCheckpoint) {
        // In WAL mode NORMAL syncs the log as a checkpoint begins, and no commit checkpoints on its own. A commit
        // still syncs the log's header when it begins the log afresh, which SQLite does at the first commit after
        // all of the log has been folded in, unless another connection holds a read transaction on it.
        ExecuteScript("PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0;");
    }
}

Database::Database(const std::string& name, int flags) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    _connection.reset(connection);
    Check(result);
    // Another connection to the file holds some locks for moments: each one that closes, on any thread, holds the
    // file from new readers while it sees whether it is the last. Without a wait such a moment fails the statement.
    Check(sqlite3_busy_timeout(connection, kBusyMilliseconds));
}

Database Database::ReadOnly(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) {
        throw DatabaseError("the file does not exist", false);
    }
    try {
        Database database(file.string(), SQLITE_OPEN_READONLY);
        database.Query("SELECT count(*) FROM sqlite_master");
        return database;
    } catch (const DatabaseError& error) {
        if (error.IsDamage()) {
            throw;
        }
    }
    // A file in WAL mode needs its shared-memory file, which a read-only folder may not let SQLite make.
    Database database(UriPath(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    database.Query("SELECT count(*) FROM sqlite_master");
    return database;
}

Database Database::CopyInMemory(const std::filesystem::path& file) {
    return ReadOnly(file).CopyInMemory();
}

Database Database::CopyInMemory() {
    Database copy;
    sqlite3_backup* backup = sqlite3_backup_init(copy._connection.get(), "main", _connection.get(), "main");
    if (backup == nullptr) {
        copy.Check(sqlite3_errcode(copy._connection.get()));
    }
    sqlite3_backup_step(backup, -1);
    copy.Check(sqlite3_backup_finish(backup));
    return copy;
}

void Database::ExecuteScript(const std::string& sql) {
    Check(sqlite3_exec(_connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void Database::MakeSchema(const std::string& sql) {
    if (!std::exchange(_isFresh, false)) {
        ExecuteScript(sql);
        return;
    }
    // The log is new, so no header of an earlier one can be read with its pages; the first checkpoint syncs both.
    ExecuteScript("PRAGMA synchronous = OFF");
    try {
        ExecuteScript(sql);
    } catch (const DatabaseError&) {
        sqlite3_exec(_connection.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        throw;
    }
    ExecuteScript("PRAGMA synchronous = NORMAL");
}

int Database::Execute(std::string_view sql, std::initializer_list<SqlValue> parameters) {
    Query(sql, parameters);
    return sqlite3_changes(_connection.get());
}

std::vector<SqlRow> Database::Query(std::string_view sql, std::initializer_list<SqlValue> parameters) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
    const Statement statement(prepared, &sqlite3_finalize);

    int index = 0;
    for (const SqlValue& parameter : parameters) {
        Check(Bind(prepared, ++index, parameter));
    }

    std::vector<SqlRow> rows;
    int result = sqlite3_step(prepared);
    for (; result == SQLITE_ROW; result = sqlite3_step(prepared)) {
        rows.push_back(ReadRow(prepared));
    }
    Check(result);
    return rows;
}

void Database::Transaction(const std::function<void()>& work) {
    ExecuteScript("BEGIN IMMEDIATE");
    try {
        work();
        ExecuteScript("COMMIT");
    } catch (...) {
        // Unchecked, because after a full disk SQLite has rolled back already.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool Database::Checkpoint() {
    const std::optional<LogPages> pages = Fold();
    // The log is synced as its frames are folded in; what is left (held back by a reader, or committed meanwhile)
    // may not have been.
    return pages && pages->folded == pages->logged;
}

std::optional<Database::LogPages> Database::Fold(bool andEmpty) {
    int logged = 0;
    int folded = 0;
    // Emptying the log waits for every reader and writer as long as the connection waits for a lock, and whoever
    // waits for this one would wait as long: it gives up at once instead, and the log is kept.
    if (andEmpty) {
        sqlite3_busy_timeout(_connection.get(), 0);
    }
    const int result =
        sqlite3_wal_checkpoint_v2(_connection.get(), nullptr,
                                  andEmpty ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_PASSIVE, &logged, &folded);
    if (andEmpty) {
        sqlite3_busy_timeout(_connection.get(), kBusyMilliseconds);
    }
    if (result == SQLITE_BUSY) {
        return std::nullopt;
    }
    Check(result);
    return LogPages{logged, folded};
}

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        throw DatabaseError(sqlite3_errmsg(_connection.get()), result == SQLITE_CORRUPT || result == SQLITE_NOTADB,
                            FaultOf(result, _connection.get()));
    }
}

} // namespace quendrix::engine
