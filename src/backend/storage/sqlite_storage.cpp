/*
 * Keeps leaves and records in a SQLite database, in one of two ways chosen at construction.
 * Without `apart`, a transaction runs directly on `connection` from `Begin` to `Commit`. With it,
 * `CommitApart` carries out each transaction on `connection` from another thread and counts it in
 * `diskSync`, while reads use `reader`. The writer lock is then kept across transactions until
 * `apart` is idle or the lock has been held too long. `Reconnect` can recover from a failed
 * commit, but not from a failed wait for the disk.
 */
#include "backend/storage/sqlite_storage.h"

#include "backend/error.h"
#include "backend/storage/commit_faults.h"
#include "backend/storage/commits_apart.h"
#include "backend/storage/sqlite_connection.h"
#include "backend/storage/sqlite_journal.h"
#include "backend/storage/storage_apart.h"
#include "backend/storage/writer_lock.h"
#include "backend/tree/query.h"

#include <spdlog/spdlog.h>

#include <atomic>
#include <thread>

namespace backend {
namespace {

// Without a rowid, rows lie in the order of their primary key, so a range of codes is read
// straight through. The index is partial: a leaf in no list takes no room in it, and a query that
// asks for `list = ?` may still use it.
constexpr const char* SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS leaves ("
    "code BLOB PRIMARY KEY, value BLOB NOT NULL, list BLOB, rank REAL) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS ranks ON leaves (list, rank) WHERE list IS NOT NULL",
    "CREATE TABLE IF NOT EXISTS records ("
    "key BLOB PRIMARY KEY, value BLOB NOT NULL, expires INTEGER NOT NULL) WITHOUT ROWID",
};

// How long a server that commits apart keeps the other writers out at a stretch, and how long it
// then leaves them to come in.
constexpr auto LONGEST_HOLD = std::chrono::seconds(1);
constexpr auto TURN_OF_OTHERS = std::chrono::milliseconds(2);

constexpr const char* LOST = "The disk failed to keep what was committed.";

// On a file that it waits for apart, the store also commits apart: the thread that commits a
// transaction's writes hands them to a thread of its own and goes on with the next, which reads
// through them until they are committed. Between processes, a lock of its own keeps other writers
// out from the first read of a transaction until its commit.
class SqliteStorage final : public StorageApart {
public:
    SqliteStorage(const std::string& file, bool durable, bool checkpointApart, DiskWait diskWait,
                  std::shared_ptr<CommitFaults> faults, Clock clock)
        : connection(file), faults(std::move(faults)) {
        const bool isFile = file != ":memory:";
        // A database in memory has no journal file to sync, so it never gets the disk thread.
        const bool syncsApart = durable && diskWait.apart && isFile;
        // In this journal mode, NORMAL waits for the disk only when the journal is written back.
        connection.Run(!durable     ? "PRAGMA synchronous = OFF"
                       : syncsApart ? "PRAGMA synchronous = NORMAL"
                                    : "PRAGMA synchronous = FULL");
        connection.Run("PRAGMA journal_mode = WAL");
        connection.Run("PRAGMA cache_size = -65536");  // KiB
        if (checkpointApart && isFile) {
            // Zero stops commits from checkpointing by themselves, which leaves that to the
            // `Checkpointer` below.
            connection.Run("PRAGMA wal_autocheckpoint = 0");
        } else {
            // The journal may grow to 64 MiB before it is written back.
            connection.Run("PRAGMA wal_autocheckpoint = 16384");  // pages
        }
        for (const char* statement : SCHEMA) {
            connection.Run(statement);
        }
        // The value to compare with later. It moves when another connection commits, not when this
        // one does.
        dataVersion = One(connection, "PRAGMA data_version", {});
        if (isFile) {
            writerLock = std::make_unique<WriterLock>(file);
        }
        if (checkpointApart && isFile) {
            checkpointer = std::make_unique<Checkpointer>(file);
        }
        if (syncsApart) {
            // Reading has made the journal if it was not there.
            diskSync = std::make_unique<DiskSync>(file + "-wal", std::move(diskWait.beforeEach));
            // Opened after the schema is in place, so that its first read finds the tables.
            reader = std::make_unique<SqliteConnection>(file);
            reader->Run("PRAGMA cache_size = -65536");  // KiB
            apart = std::make_unique<CommitsApart>(
                [this](const CommitsApart::Transaction& transaction) { CommitApart(transaction); },
                std::move(clock));
        }
    }

    void Begin() override {
        if (!IsConnected()) {
            throw Error(ErrorCode::Unavailable, LOST);
        }
        if (!apart) {
            TakeLock();
            try {
                // Takes SQLite's write lock at once, so the transaction cannot read first and then
                // find that another writer got ahead of it.
                connection.Run("BEGIN IMMEDIATE");
            } catch (const Error&) {
                // No transaction has begun, so the lock goes back here instead of waiting for a
                // rollback.
                ReleaseLock();
                throw;
            }
            return;
        }
        // Under steady load there may always be a commit in flight, and `ReleaseIfIdle` would then
        // never let go. After more than a second the lock is given up for 2 ms.
        if (writerLock->HeldFor() > LONGEST_HOLD) {
            // What is being committed was read under the lock, so it is committed first.
            apart->Settle();
            writerLock->Release();
            std::this_thread::sleep_for(TURN_OF_OTHERS);
        }
        // The lock may still be held from an earlier transaction whose commit is in flight.
        writerLock->Take();
        apart->Begin();
    }

    void Commit(std::span<const std::string> changed) override {
        if (!apart) {
            // A fault thrown here comes before the COMMIT, so the transaction is still open for
            // `Rollback` to undo.
            CheckCommit(faults.get());
            // Goes through `Change`, so a transaction that SQLite has already abandoned is
            // reported as a failure and not taken for committed. When this throws, the lock stays
            // held until `Rollback`.
            Change("COMMIT", {});
            ReleaseLock();
            return;
        }
        apart->Commit(changed, waitsForDisk);
        // `OnDisk` waits for the commits counted when it is called, so a result of 6 with 7 handed
        // over means another turn. The hour only bounds a single turn; a failed sync leaves the
        // loop by throwing.
        while (waitsForDisk && diskSync->OnDisk(std::chrono::hours(1)) < apart->Handed()) {
        }
        ReleaseIfIdle();
    }

    void WaitForDisk(bool wait) override { waitsForDisk = wait; }

    std::uint64_t CommitsOnDisk(std::chrono::nanoseconds wait) override {
        if (!apart) {
            return 0;
        }
        const auto start = std::chrono::steady_clock::now();
        // `wait` covers both stages, first the commits and then the disk. If the commits do not
        // finish, the count is read without waiting. Otherwise the disk gets what is left: of 50
        // ms with 30 ms spent, 20 ms, and never less than zero.
        if (!apart->Finish(wait)) {
            return diskSync->OnDisk({});
        }
        const std::uint64_t onDisk = diskSync->OnDisk(std::max(
            wait - (std::chrono::steady_clock::now() - start), std::chrono::nanoseconds::zero()));
        ReleaseIfIdle();
        return onDisk;
    }

    bool IsConnected() const override {
        return !(diskSync && diskSync->HasFailed()) && !(apart && apart->HasFailed());
    }

    std::optional<std::string> FailedCommit() const override {
        // A failed disk hides a failed commit, because `Reconnect` can do nothing about the
        // former.
        return apart && !(diskSync && diskSync->HasFailed()) ? apart->Failure() : std::nullopt;
    }

    void Reconnect() override {
        // Final for this object: the loop of `DiskSync` has ended and nothing resets its flag. A
        // failed commit leaves the connection usable, so below it is enough to recover `apart`.
        if (diskSync && diskSync->HasFailed()) {
            throw Error(ErrorCode::Unavailable,
                        "The disk failed to keep what was committed; start the server again.");
        }
        if (const auto failure = apart ? apart->Failure() : std::nullopt) {
            spdlog::warn("A commit failed: {} Commits wait for themselves for a while.", *failure);
            apart->Recover();
            writerLock->Release();
        }
    }

    void Rollback() noexcept override {
        if (apart) {
            apart->Rollback();
            // Earlier transactions may still be in flight, and they keep the lock.
            ReleaseIfIdle();
        } else {
            RollBackConnection();
            ReleaseLock();
        }
    }

    std::vector<bool> Update(std::span<const LeafRow> leaves) override {
        std::vector<bool> existed;
        for (const LeafRow& leaf : leaves) {
            // The parameters are numbered because `ChangeLeaf` binds code, text, list and rank in
            // that order for both of its statements, and this one uses the code last.
            ChangeLeaf("UPDATE leaves SET value = ?2, list = ?3, rank = ?4 WHERE code = ?1", leaf);
            // A row that matches counts as changed even if its new values equal the old ones, so
            // this tells whether the leaf exists, not whether it differs.
            existed.push_back(connection.RowsChanged() > 0);
        }
        return existed;
    }

    void Insert(std::span<const LeafRow> leaves) override {
        for (const LeafRow& leaf : leaves) {
            // A code that is still stored breaks the primary key and throws, so `Storage::Write`
            // updates or erases before it inserts.
            ChangeLeaf("INSERT INTO leaves VALUES (?, ?, ?, ?)", leaf);
        }
    }

    void Erase(std::span<const CodeRange> ranges) override {
        for (const CodeRange& range : ranges) {
            Change("DELETE FROM leaves WHERE code >= ? AND code < ?", {range.from, range.to});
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
        if (apart) {
            apart->EraseExpiredRecords(now);
        } else {
            // A record that expires exactly now is gone: at 100, one with 100 is deleted and one
            // with 101 stays. `ReadStoredRecords` draws the same line with `expires > ?`.
            Change("DELETE FROM records WHERE expires <= ?", {now});
        }
    }

    // SQLite only tells that something changed. Only the operator writes from outside, and seldom,
    // so naming the root is good enough.
    std::vector<std::string> TakeForeignChanges() override {
        // Reads and clears the flag in one step, so that one set by the other thread just
        // afterwards is kept for the next call.
        bool changed = foreignCommits.exchange(false);
        // The commits of the thread apart are not foreign to the connection that it uses.
        if (!apart || (!apart->HasFailed() && apart->Finish({}))) {
            // The call stands first so that it runs even when `changed` is already true; skipped,
            // it would leave `dataVersion` behind and the same commits would be told twice. It
            // uses `connection`, hence the condition that the thread apart has finished.
            changed = NoteForeignCommits() || changed;
        }
        ReleaseIfIdle();
        return changed ? std::vector<std::string>{std::string()} : std::vector<std::string>{};
    }

private:
    using Arguments = std::initializer_list<SqliteConnection::Argument>;

    static std::optional<std::string> One(SqliteConnection& on, const char* sql,
                                          Arguments arguments) {
        // Stays empty when the query gives no row. The text is copied, so it outlives the row.
        std::optional<std::string> result;
        on.Run(sql, arguments, [&](std::string_view first, std::string_view) { result = first; });
        return result;
    }

    // What the thread that commits reads with: while it commits apart, the other connection is the
    // writing thread's.
    SqliteConnection& Reading() { return reader ? *reader : connection; }
    CommitsApart* Apart() const override { return apart.get(); }

    void ScanStored(const CodeRange& range, std::int64_t limit, const Visit& visit) override {
        Reading().Run(
            "SELECT code, value FROM leaves WHERE code >= ? AND code < ? ORDER BY code LIMIT ?",
            {range.from, range.to, limit}, visit);
    }

    std::optional<std::string> FirstStored(const CodeRange& range) override {
        return One(Reading(),
                   "SELECT code FROM leaves WHERE code >= ? AND code < ? ORDER BY code LIMIT 1",
                   {range.from, range.to});
    }

    std::optional<std::string> LastStored(const CodeRange& range) override {
        return One(
            Reading(),
            "SELECT code FROM leaves WHERE code >= ? AND code < ? ORDER BY code DESC LIMIT 1",
            {range.from, range.to});
    }

    std::vector<std::string> RankedStored(std::string_view index, const Query& query) override {
        // An index of a table without rowids ends in the primary key, so it already yields rank
        // and then code without sorting. Turning both to DESC lets the same index be read
        // backwards. `INDEXED BY` makes the statement fail rather than use another plan.
        constexpr const char* ASCENDING =
            "SELECT code FROM leaves INDEXED BY ranks WHERE list = ? AND rank BETWEEN ? AND ? "
            "ORDER BY rank, code LIMIT ?";
        constexpr const char* DESCENDING =
            "SELECT code FROM leaves INDEXED BY ranks WHERE list = ? AND rank BETWEEN ? AND ? "
            "ORDER BY rank DESC, code DESC LIMIT ?";
        std::vector<std::string> codes;
        Reading().Run(query.fromEnd ? DESCENDING : ASCENDING,
                      {index, query.startAt, query.endAt, query.limit},
                      [&](std::string_view code, std::string_view) { codes.emplace_back(code); });
        return codes;
    }

    void ReadStoredRecords(std::span<const std::string> keys, std::int64_t now,
                           const Visit& visit) override {
        for (const std::string& key : keys) {
            Reading().Run("SELECT key, value FROM records WHERE key = ? AND expires > ?",
                          {key, now}, visit);
        }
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
            // Nulls keep the leaf out of the partial index, and an update with them takes it out
            // of the list it was in.
            Change(sql, {leaf.code, leaf.text, nullptr, nullptr});
        }
    }

    void RollBackConnection() noexcept {
        try {
            // SQLite may have ended the transaction itself, and a ROLLBACK outside one is an
            // error. Failures are only logged, since the callers are cleaning up after another
            // one.
            if (connection.InTransaction()) {
                connection.Run("ROLLBACK");
            }
        } catch (const Error& error) {
            spdlog::error("Could not roll back: {}", error.what());
        }
    }

    void TakeLock() {
        // There is no lock for a database in memory, which no other process can open.
        if (writerLock) {
            writerLock->Take();
        }
    }

    void ReleaseLock() noexcept {
        if (writerLock) {
            writerLock->Release();
        }
    }

    bool NoteForeignCommits() {
        auto version = One(connection, "PRAGMA data_version", {});
        if (version == dataVersion) {
            return false;
        }
        dataVersion = std::move(version);
        return true;
    }

    // On the thread apart.
    void CommitApart(const CommitsApart::Transaction& transaction) {
        // Stands outside the `try`, as there is nothing to roll back if it fails.
        connection.Run("BEGIN IMMEDIATE");
        try {
            // Checked once the write lock is held, when no other process can commit any more. The
            // flag is only set here and never cleared, so an earlier finding lasts until
            // `TakeForeignChanges` takes it.
            if (NoteForeignCommits()) {
                foreignCommits = true;
            }
            if (transaction.expiredBefore) {
                Change("DELETE FROM records WHERE expires <= ?", {*transaction.expiredBefore});
            }
            if (transaction.changes) {
                // Named with its class, because the override in `StorageApart` would hand the
                // changes back to `apart` instead of writing them.
                Storage::Write(transaction.changes);
            }
            CheckCommit(faults.get());
            Change("COMMIT", {});
        } catch (...) {
            RollBackConnection();
            throw;
        }
        // Counted only after the COMMIT, so that a sync which includes this count finds the
        // transaction in the journal.
        diskSync->Made();
    }

    void ReleaseIfIdle() noexcept {
        // Transactions in flight were read under the lock, so it stays until they are committed.
        // Without `apart` this does nothing, and `Commit` and `Rollback` release the lock
        // themselves.
        if (apart && writerLock->IsHeld() && apart->IsIdle()) {
            writerLock->Release();
        }
    }

    SqliteConnection connection;
    // Used by both threads without a mutex: by the thread apart while it commits, and by
    // `TakeForeignChanges` only once that thread has finished.
    std::optional<std::string> dataVersion;
    std::unique_ptr<WriterLock> writerLock;
    std::unique_ptr<Checkpointer> checkpointer;
    std::unique_ptr<DiskSync> diskSync;
    bool waitsForDisk = true;
    std::unique_ptr<SqliteConnection> reader;  // while committing apart
    std::atomic<bool> foreignCommits = false;
    std::shared_ptr<CommitFaults> faults;
    std::unique_ptr<CommitsApart> apart;  // last, so that it finishes first
};

}  // namespace

std::unique_ptr<Storage> OpenSqliteStorage(const std::filesystem::path& file, bool durable,
                                           bool checkpointApart, DiskWait diskWait,
                                           std::shared_ptr<CommitFaults> faults, Clock clock) {
    // The constructor compares with this name, and leaves out the lock and the helper threads for
    // it.
    return std::make_unique<SqliteStorage>(file.empty() ? ":memory:" : file.string(), durable,
                                           checkpointApart, std::move(diskWait), std::move(faults),
                                           std::move(clock));
}

}  // namespace backend
