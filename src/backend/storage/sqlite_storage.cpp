#include "backend/storage/sqlite_storage.h"

#include "backend/error.h"
#include "backend/storage/sqlite_connection.h"
#include "backend/tree/query.h"

#include <spdlog/spdlog.h>

namespace backend {
namespace {

constexpr const char* SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS leaves ("
    "code BLOB PRIMARY KEY, value BLOB NOT NULL, list BLOB, rank REAL) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS ranks ON leaves (list, rank) WHERE list IS NOT NULL",
    "CREATE TABLE IF NOT EXISTS records ("
    "key BLOB PRIMARY KEY, value BLOB NOT NULL, expires INTEGER NOT NULL) WITHOUT ROWID",
};

class SqliteStorage final : public Storage {
public:
    SqliteStorage(const std::string& file, bool durable) : connection(file) {
        connection.Run(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
        connection.Run("PRAGMA journal_mode = WAL");
        for (const char* statement : SCHEMA) {
            connection.Run(statement);
        }
        dataVersion = One("PRAGMA data_version", {});
    }

    void Begin() override {
        if (depth == 0) {
            connection.Run("BEGIN IMMEDIATE");
        } else {
            Change("SAVEPOINT inner_work", {});
        }
        ++depth;
    }

    void Commit() override {
        Change(depth == 1 ? "COMMIT" : "RELEASE inner_work", {});
        --depth;
    }

    void Rollback() noexcept override {
        --depth;
        if (!connection.InTransaction()) {
            return;
        }
        try {
            if (depth == 0) {
                connection.Run("ROLLBACK");
            } else {
                connection.Run("ROLLBACK TO inner_work");
                connection.Run("RELEASE inner_work");
            }
        } catch (const Error& error) {
            spdlog::error("Could not roll back: {}", error.what());
        }
    }

    void Scan(std::string_view from, std::string_view to, const Visit& visit) override {
        connection.Run("SELECT code, value FROM leaves WHERE code >= ? AND code < ? ORDER BY code",
                       {from, to}, visit);
    }

    std::optional<std::string> FirstCode(std::string_view from, std::string_view to) override {
        return One("SELECT code FROM leaves WHERE code >= ? AND code < ? ORDER BY code LIMIT 1",
                   {from, to});
    }

    std::optional<std::string> LastCode(std::string_view from, std::string_view to) override {
        return One(
            "SELECT code FROM leaves WHERE code >= ? AND code < ? ORDER BY code DESC LIMIT 1",
            {from, to});
    }

    std::vector<std::string> Ranked(std::string_view index, const Query& query) override {
        constexpr const char* ASCENDING =
            "SELECT code FROM leaves INDEXED BY ranks WHERE list = ? AND rank BETWEEN ? AND ? "
            "ORDER BY rank, code LIMIT ?";
        constexpr const char* DESCENDING =
            "SELECT code FROM leaves INDEXED BY ranks WHERE list = ? AND rank BETWEEN ? AND ? "
            "ORDER BY rank DESC, code DESC LIMIT ?";
        std::vector<std::string> codes;
        connection.Run(query.fromEnd ? DESCENDING : ASCENDING,
                       {index, query.startAt, query.endAt, query.limit},
                       [&](std::string_view code, std::string_view) { codes.emplace_back(code); });
        return codes;
    }

    void Put(std::string_view code, std::string_view text,
             const std::optional<IndexEntry>& entry) override {
        constexpr const char* INSERT = "INSERT OR REPLACE INTO leaves VALUES (?, ?, ?, ?)";
        if (entry) {
            Change(INSERT, {code, text, std::string_view(entry->index), entry->rank});
        } else {
            Change(INSERT, {code, text, nullptr, nullptr});
        }
    }

    void Erase(std::string_view from, std::string_view to) override {
        Change("DELETE FROM leaves WHERE code >= ? AND code < ?", {from, to});
    }

    std::optional<std::string> ReadRecord(std::string_view key, std::int64_t now) override {
        return One("SELECT value FROM records WHERE key = ? AND expires > ?", {key, now});
    }

    void WriteRecord(std::string_view key, std::string_view text, std::int64_t expiresAt) override {
        Change("INSERT OR REPLACE INTO records VALUES (?, ?, ?)", {key, text, expiresAt});
    }

    void EraseRecord(std::string_view key) override {
        Change("DELETE FROM records WHERE key = ?", {key});
    }

    void EraseExpiredRecords(std::int64_t now) override {
        Change("DELETE FROM records WHERE expires <= ?", {now});
    }

    std::vector<std::string> TakeForeignChanges() override {
        // SQLite only tells that something changed. Only the operator writes from outside, and
        // seldom, so naming the root is good enough.
        const auto version = One("PRAGMA data_version", {});
        if (version == dataVersion) {
            return {};
        }
        dataVersion = version;
        return {std::string()};
    }

private:
    using Arguments = std::initializer_list<SqliteConnection::Argument>;

    std::optional<std::string> One(const char* sql, Arguments arguments) {
        std::optional<std::string> result;
        connection.Run(sql, arguments,
                       [&](std::string_view first, std::string_view) { result = first; });
        return result;
    }

    // On a full disk SQLite abandons the transaction itself; what follows must not commit alone.
    void Change(const char* sql, Arguments arguments) {
        if (depth > 0 && !connection.InTransaction()) {
            throw Error(ErrorCode::Unavailable, "The database abandoned the transaction.");
        }
        connection.Run(sql, arguments);
    }

    SqliteConnection connection;
    int depth = 0;
    std::optional<std::string> dataVersion;
};

}  // namespace

std::unique_ptr<Storage> OpenSqliteStorage(const std::filesystem::path& file, bool durable) {
    return std::make_unique<SqliteStorage>(file.empty() ? ":memory:" : file.string(), durable);
}

}  // namespace backend
