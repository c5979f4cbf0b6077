#include "engine/storage/database.h"

#include <sqlite3.h>

namespace quendrix::engine {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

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

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Database::Database() : Database(":memory:") {}

Database::Database(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    Check(result);
    ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;");
}

void Database::ExecuteScript(const std::string& sql) {
    Check(sqlite3_exec(_connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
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

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        throw DatabaseError(sqlite3_errmsg(_connection.get()), result == SQLITE_CORRUPT || result == SQLITE_NOTADB);
    }
}

} // namespace quendrix::engine
