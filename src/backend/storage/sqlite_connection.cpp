/*
 * Runs SQL on one SQLite connection, keeping each statement prepared for its next run. A run binds
 * its arguments, steps through the rows and hands the first two columns of each to the callback.
 * Any status that is neither OK nor DONE is thrown as an `Error`.
 */
#include "backend/storage/sqlite_connection.h"

#include "backend/error.h"

#include <sqlite3.h>

namespace backend {
namespace {

// How long to wait for another process that is writing.
constexpr int BUSY_TIMEOUT_MS = 10'000;

// Places count from 1. Strings are bound as blobs and, with SQLITE_STATIC, not copied, so their
// bytes must outlive the run.
int Bind(sqlite3_stmt* statement, int place, const SqliteConnection::Argument& argument) {
    if (const auto* integer = std::get_if<std::int64_t>(&argument)) {
        return sqlite3_bind_int64(statement, place, *integer);
    }
    if (const auto* number = std::get_if<double>(&argument)) {
        return sqlite3_bind_double(statement, place, *number);
    }
    if (const auto* text = std::get_if<std::string_view>(&argument)) {
        // A null pointer would bind NULL rather than an empty blob.
        return sqlite3_bind_blob64(statement, place, text->empty() ? "" : text->data(),
                                   text->size(), SQLITE_STATIC);
    }
    return sqlite3_bind_null(statement, place);
}

// The view holds only until the statement is stepped or reset; a column past the last gives an
// empty one.
std::string_view Column(sqlite3_stmt* statement, int column) {
    if (column >= sqlite3_column_count(statement)) {
        return {};
    }
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

}  // namespace

SqliteConnection::SqliteConnection(const std::string& file) {
    sqlite3* opened = nullptr;
    // NOMUTEX leaves it to the callers that no two threads use the connection at once.
    const int status =
        sqlite3_open_v2(file.c_str(), &opened,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually gives a handle even when opening fails, so it is owned before the check can
    // throw.
    connection.reset(opened);
    Check(status);
    Check(sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS));
}

void SqliteConnection::Run(const char* sql, std::initializer_list<Argument> arguments,
                           const OnRow& onRow) {
    sqlite3_stmt* statement = Prepared(sql);
    // Resets on every way out, also when `onRow` throws, so that the kept statement can be bound
    // again and holds no read open. `onRow` must not run the same `sql`: it would get this very
    // statement in mid-walk.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> reset(statement, sqlite3_reset);
    int place = 0;
    for (const Argument& argument : arguments) {
        Check(Bind(statement, ++place, argument));
    }
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        if (onRow) {
            onRow(Column(statement, 0), Column(statement, 1));
        }
    }
    Check(status);
}

bool SqliteConnection::InTransaction() const {
    return sqlite3_get_autocommit(connection.get()) == 0;
}

int SqliteConnection::RowsChanged() const {
    return sqlite3_changes(connection.get());
}

sqlite3_stmt* SqliteConnection::Prepared(const char* sql) {
    // If preparing throws, the entry stays empty and the next call prepares again.
    auto& statement = statements[sql];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v3(connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared,
                                 nullptr));
        statement.reset(prepared);
    }
    return statement.get();
}

void SqliteConnection::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) {
        throw Error(ErrorCode::Unavailable,
                    std::string("The database failed: ") + sqlite3_errstr(status) + ".");
    }
}

void SqliteConnection::Close::operator()(sqlite3* connection) const {
    // SQLite refuses to close while statements are unfinalized, so those must go first.
    sqlite3_close(connection);
}

void SqliteConnection::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace backend
