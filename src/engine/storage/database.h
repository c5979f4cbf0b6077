#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace quendrix::engine {

/// What kept a file from being written, in the terms that a player is told.
enum class WriteFault { NoSpace, NoPermission, Other };

/// The fault that an error of the system, such as ENOSPC, stands for.
WriteFault WriteFaultOf(int systemError);

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool isDamage, WriteFault fault = WriteFault::Other)
        : std::runtime_error(message), _isDamage(isDamage), _fault(fault) {}

    /// The file is corrupt or no database at all, as opposed to full, locked or out of reach.
    bool IsDamage() const { return _isDamage; }
    /// Why the file could not be opened or written, when it is not damaged.
    WriteFault Fault() const { return _fault; }

private:
    bool _isDamage;
    WriteFault _fault;
};

/// Null, an integer, a real or a text (which may hold any bytes).
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

/// One result row. A null column, or one of another type, reads as zero or the empty text; Real reads integers too.
class SqlRow {
public:
    explicit SqlRow(std::vector<SqlValue> columns) : _columns(std::move(columns)) {}

    bool IsNull(std::size_t column) const;
    std::int64_t Integer(std::size_t column) const;
    double Real(std::size_t column) const;
    std::string Text(std::size_t column) const;

private:
    std::vector<SqlValue> _columns;
};

/// How a file's commits reach its disk.
enum class Syncing {
    /// Each commit waits for the disk: once it returns it survives a crash of the system or a power cut.
    EachCommit,
    /// A commit waits for no disk: it survives the end of the process at once, and a power cut once a `Checkpoint`
    /// begun after it has returned, from any connection to the file. Only a commit that begins the log afresh syncs
    /// its new header; a `Checkpointer` keeps the file's other connections from doing so.
    ByCheckpoint,
};

/// One SQLite connection, for one thread at a time. What is committed survives a crash, and a power cut as its
/// `Syncing` says. Every operation throws DatabaseError. Values go in as "?" parameters, never into the SQL. A
/// statement that finds the file locked by another connection waits up to a second for it before it fails.
class Database {
public:
    /// In memory.
    Database();
    /// Makes the file when it is missing. A file that can be read but not written is refused.
    explicit Database(const std::filesystem::path& file, Syncing syncing = Syncing::EachCommit);
    /// Reads a file that cannot be written, such as one on a read-only disk. When even the log of the latest commits
    /// cannot be read, it gives the file as the last checkpoint left it.
    static Database ReadOnly(const std::filesystem::path& file);
    /// A database in memory that begins as a copy of what `ReadOnly` reads from the file.
    static Database CopyInMemory(const std::filesystem::path& file);
    /// A database in memory that begins as a copy of this one's last commit.
    Database CopyInMemory();

    /// Runs several statements without parameters, such as a schema.
    void ExecuteScript(const std::string& sql);
    /// Runs a script that makes what the file holds. A file opened with `Syncing::ByCheckpoint` that held nothing
    /// is made without waiting for the disk: a power cut before its first `Checkpoint` may take its making, no more,
    /// and it then reads as empty or as damaged.
    void MakeSchema(const std::string& sql);
    /// Returns the number of rows changed.
    int Execute(std::string_view sql, std::initializer_list<SqlValue> parameters = {});
    std::vector<SqlRow> Query(std::string_view sql, std::initializer_list<SqlValue> parameters = {});

    /// Commits all that `work` does or, when anything throws, none of it. Does not nest.
    void Transaction(const std::function<void()>& work);

    /// Folds the log of commits into the file, syncing both, as far as no reader holds it back. True when every commit
    /// to the file, from any connection, is now durable; false when some may not be yet (another connection was
    /// checkpointing, a reader held frames back, or a commit came meanwhile), to be tried again.
    bool Checkpoint();

    /// How much of the log of commits is folded into the file, in pages.
    struct LogPages {
        std::int64_t logged = 0;
        std::int64_t folded = 0;
    };
    /// Folds as `Checkpoint` does, and tells how far; none while another connection checkpoints. `andEmpty` empties
    /// the log too once all of it is folded in, unless another connection reads or writes meanwhile (then none).
    std::optional<LogPages> Fold(bool andEmpty = false);

private:
    Database(const std::string& name, int flags);

    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void Check(int result) const;

    std::unique_ptr<sqlite3, Closer> _connection;
    /// Opened with `Syncing::ByCheckpoint` on a file that held nothing, and not yet given its schema.
    bool _isFresh = false;
};

} // namespace quendrix::engine
