#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

// An open SQLite database that runs prepared statements and throws their failures as `Error`.
class SqliteConnection {
public:
    // Texts are bound as blobs, so that they compare by their bytes.
    using Argument = std::variant<std::nullptr_t, std::int64_t, double, std::string_view>;
    // Takes a row's first two columns.
    using OnRow = std::function<void(std::string_view, std::string_view)>;

    explicit SqliteConnection(const std::string& file);

    // `sql` must be a literal: its address is what its prepared statement is kept under.
    void Run(const char* sql, std::initializer_list<Argument> arguments = {},
             const OnRow& onRow = {});
    bool InTransaction() const;
    // By the last statement.
    int RowsChanged() const;

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepared(const char* sql);
    void Check(int status) const;

    std::unique_ptr<sqlite3, Close> connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Close>> statements;
};

}  // namespace backend
