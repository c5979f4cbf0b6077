#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace quendrix::engine {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool isDamage) : std::runtime_error(message), _isDamage(isDamage) {}

    /// The file is corrupt or no database at all, as opposed to full, locked or out of reach.
    bool IsDamage() const { return _isDamage; }

private:
    bool _isDamage;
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

/// One SQLite connection, for one thread at a time. What is committed survives a crash or a power cut.
/// Every operation throws DatabaseError. Values go in as "?" parameters, never into the SQL.
class Database {
public:
    /// In memory.
    Database();
    /// Makes the file when it is missing.
    explicit Database(const std::filesystem::path& file);

    /// Runs several statements without parameters, such as a schema.
    void ExecuteScript(const std::string& sql);
    /// Returns the number of rows changed.
    int Execute(std::string_view sql, std::initializer_list<SqlValue> parameters = {});
    std::vector<SqlRow> Query(std::string_view sql, std::initializer_list<SqlValue> parameters = {});

    /// Commits all that `work` does or, when anything throws, none of it. Does not nest.
    void Transaction(const std::function<void()>& work);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void Check(int result) const;

    std::unique_ptr<sqlite3, Closer> _connection;
};

} // namespace quendrix::engine
