#include "backend/storage/sqlite_storage.h"

#include "backend/error.h"
#include "backend/storage/sqlite_connection.h"
#include "backend/tree/query.h"

#include <spdlog/spdlog.h>

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

namespace backend {
namespace {

constexpr const char* SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS leaves ("
    "code BLOB PRIMARY KEY, value BLOB NOT NULL, list BLOB, rank REAL) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS ranks ON leaves (list, rank) WHERE list IS NOT NULL",
    "CREATE TABLE IF NOT EXISTS records ("
    "key BLOB PRIMARY KEY, value BLOB NOT NULL, expires INTEGER NOT NULL) WITHOUT ROWID",
};

// How often the journal is written back into the file when that is done apart. Players' rows lie
// all over the file, and a page that is written back less often is written back fewer times.
constexpr auto CHECKPOINT_INTERVAL = std::chrono::seconds(1);

// Writes the journal back into the file with a connection of its own. Copying tens of megabytes
// takes long enough to hold up many commits, but not when it is done beside them; it only lets
// through what no reader still needs, and never waits.
class Checkpointer {
public:
    explicit Checkpointer(const std::string& file)
        : connection(file), thread([this](std::stop_token stop) { Run(stop); }) {}

private:
    void Run(const std::stop_token& stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        while (!stop.stop_requested()) {
            wakeUp.wait_for(lock, stop, CHECKPOINT_INTERVAL, [] { return false; });
            try {
                connection.Run("PRAGMA wal_checkpoint(PASSIVE)");
            } catch (const Error& error) {
                // Another process may be doing it; the next turn tries again.
                spdlog::debug("No checkpoint: {}", error.what());
            }
        }
    }

    SqliteConnection connection;
    std::condition_variable_any wakeUp;
    std::jthread thread;  // last, so that it ends first
};

class SqliteStorage final : public Storage {
public:
    SqliteStorage(const std::string& file, bool durable, bool checkpointApart) : connection(file) {
        connection.Run(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
        connection.Run("PRAGMA journal_mode = WAL");
        connection.Run("PRAGMA cache_size = -65536");  // KiB
        if (checkpointApart && file != ":memory:") {
            connection.Run("PRAGMA wal_autocheckpoint = 0");
        } else {
            // The journal may grow to 64 MiB before it is written back.
            connection.Run("PRAGMA wal_autocheckpoint = 16384");  // pages
        }
        for (const char* statement : SCHEMA) {
            connection.Run(statement);
        }
        dataVersion = One("PRAGMA data_version", {});
        if (checkpointApart && file != ":memory:") {
            checkpointer = std::make_unique<Checkpointer>(file);
        }
    }

    void Begin() override { connection.Run("BEGIN IMMEDIATE"); }

    void Commit(std::span<const std::string>) override { Change("COMMIT", {}); }

    void Rollback() noexcept override {
        try {
            if (connection.InTransaction()) {
                connection.Run("ROLLBACK");
            }
        } catch (const Error& error) {
            spdlog::error("Could not roll back: {}", error.what());
        }
    }

    void Scan(const CodeRange& range, std::int64_t limit, const Visit& visit) override {
        connection.Run(
            "SELECT code, value FROM leaves WHERE code >= ? AND code < ? ORDER BY code LIMIT ?",
            {range.from, range.to, limit}, visit);
    }

    std::optional<std::string> FirstCode(const CodeRange& range) override {
        return One("SELECT code FROM leaves WHERE code >= ? AND code < ? ORDER BY code LIMIT 1",
                   {range.from, range.to});
    }

    std::optional<std::string> LastCode(const CodeRange& range) override {
        return One(
            "SELECT code FROM leaves WHERE code >= ? AND code < ? ORDER BY code DESC LIMIT 1",
            {range.from, range.to});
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

    std::vector<bool> Update(std::span<const LeafRow> leaves) override {
        std::vector<bool> existed;
        for (const LeafRow& leaf : leaves) {
            ChangeLeaf("UPDATE leaves SET value = ?2, list = ?3, rank = ?4 WHERE code = ?1", leaf);
            existed.push_back(connection.RowsChanged() > 0);
        }
        return existed;
    }

    void Insert(std::span<const LeafRow> leaves) override {
        for (const LeafRow& leaf : leaves) {
            ChangeLeaf("INSERT INTO leaves VALUES (?, ?, ?, ?)", leaf);
        }
    }

    void Erase(std::span<const CodeRange> ranges) override {
        for (const CodeRange& range : ranges) {
            Change("DELETE FROM leaves WHERE code >= ? AND code < ?", {range.from, range.to});
        }
    }

    void ReadRecords(std::span<const std::string> keys, std::int64_t now,
                     const Visit& visit) override {
        for (const std::string& key : keys) {
            connection.Run("SELECT key, value FROM records WHERE key = ? AND expires > ?",
                           {key, now}, visit);
        }
    }

    void WriteRecords(std::span<const RecordRow> records) override {
        for (const RecordRow& record : records) {
            if (record.text.empty()) {
                Change("DELETE FROM records WHERE key = ?", {record.key});
            } else {
                Change("INSERT OR REPLACE INTO records VALUES (?, ?, ?)",
                       {record.key, record.text, record.expiresAt});
            }
        }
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
        if (!connection.InTransaction()) {
            throw Error(ErrorCode::Unavailable, "The database abandoned the transaction.");
        }
        connection.Run(sql, arguments);
    }

    void ChangeLeaf(const char* sql, const LeafRow& leaf) {
        if (leaf.entry) {
            Change(sql, {leaf.code, leaf.text, leaf.entry->index, leaf.entry->rank});
        } else {
            Change(sql, {leaf.code, leaf.text, nullptr, nullptr});
        }
    }

    SqliteConnection connection;
    std::optional<std::string> dataVersion;
    std::unique_ptr<Checkpointer> checkpointer;
};

}  // namespace

std::unique_ptr<Storage> OpenSqliteStorage(const std::filesystem::path& file, bool durable,
                                           bool checkpointApart) {
    return std::make_unique<SqliteStorage>(file.empty() ? ":memory:" : file.string(), durable,
                                           checkpointApart);
}

}  // namespace backend
