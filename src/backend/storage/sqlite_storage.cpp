#include "backend/storage/sqlite_storage.h"

#include "backend/error.h"
#include "backend/storage/in_flight.h"
#include "backend/storage/sqlite_connection.h"
#include "backend/storage/writer_lock.h"
#include "backend/storage/writer_thread.h"
#include "backend/tree/query.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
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

// Waits for the disk on a thread of its own, so that the thread that commits can go on. A commit
// goes into the journal at once, and a wait for the journal to reach the disk brings all that is
// in it there: the commits that were made during one wait share the next. Once a wait has failed,
// what was committed since the last good one may or may not be on disk, and stays unknown.
class DiskSync {
public:
    DiskSync(const std::string& journal, std::function<void()> beforeEach)
        : file(open(journal.c_str(), O_RDONLY | O_CLOEXEC)),
          beforeEach(std::move(beforeEach)),
          thread([this](std::stop_token stop) { Run(stop); }) {
        if (file < 0) {
            throw Error(ErrorCode::Unavailable,
                        fmt::format("Cannot open the journal: {}.", std::strerror(errno)));
        }
    }

    DiskSync(const DiskSync&) = delete;
    DiskSync& operator=(const DiskSync&) = delete;

    ~DiskSync() {
        thread.request_stop();
        thread.join();
        if (file >= 0) {
            close(file);
        }
    }

    // Counts a commit that has been made, and tells how many have.
    std::uint64_t Made() {
        std::uint64_t count = 0;
        {
            const std::lock_guard lock(mutex);
            count = ++made;
        }
        changed.notify_all();
        return count;
    }

    std::uint64_t MadeCount() const {
        const std::lock_guard lock(mutex);
        return made;
    }

    bool HasFailed() const {
        const std::lock_guard lock(mutex);
        return failed;
    }

    std::uint64_t OnDisk(std::chrono::nanoseconds wait) {
        std::unique_lock lock(mutex);
        const std::uint64_t target = made;
        changed.wait_for(lock, wait, [&] { return failed || onDisk >= target; });
        if (failed) {
            throw Error(ErrorCode::Unavailable, "The disk failed to keep what was committed.");
        }
        return onDisk;
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (!failed) {
            // Told to stop, it still brings what was committed to the disk.
            changed.wait(lock, stop, [&] { return made > onDisk; });
            if (made == onDisk) {
                return;
            }
            const std::uint64_t target = made;
            lock.unlock();
            const bool isKept = Sync();
            lock.lock();
            if (isKept) {
                onDisk = target;
            } else {
                failed = true;
            }
            changed.notify_all();
        }
    }

    bool Sync() const {
        try {
            if (beforeEach) {
                beforeEach();
            }
        } catch (const std::exception& error) {
            spdlog::error("Could not wait for the disk: {}", error.what());
            return false;
        }
        if (fdatasync(file) != 0) {
            spdlog::error("Could not wait for the disk: {}", std::strerror(errno));
            return false;
        }
        return true;
    }

    int file;
    std::function<void()> beforeEach;
    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::uint64_t made = 0;
    std::uint64_t onDisk = 0;
    bool failed = false;
    std::jthread thread;  // last, so that it starts when all else is there
};

// How long a server that commits apart keeps the other writers out at a stretch, and how long it
// then leaves them to come in.
constexpr auto LONGEST_HOLD = std::chrono::seconds(1);
constexpr auto TURN_OF_OTHERS = std::chrono::milliseconds(2);
// Once a commit made apart has failed, each commit waits for itself for a while, so that a batch
// that cannot be kept fails alone when it is sent again.
constexpr auto CAUTION_AFTER_FAILURE = std::chrono::minutes(1);

constexpr const char* LOST = "The disk failed to keep what was committed.";

bool IsEmpty(const Changes& changes) {
    return changes.cleared.empty() && changes.parents.empty() && changes.leaves.empty() &&
           changes.records.empty();
}

// On a file that it waits for apart, the store also commits apart: the thread that commits a
// transaction's writes hands them to a thread of its own and goes on with the next, which reads
// through them until they are committed. Between processes, a lock of its own keeps other writers
// out from the first read of a transaction until its commit.
class SqliteStorage final : public Storage {
public:
    SqliteStorage(const std::string& file, bool durable, bool checkpointApart, DiskWait diskWait)
        : connection(file) {
        const bool isFile = file != ":memory:";
        const bool syncsApart = durable && diskWait.apart && isFile;
        // In this journal mode, NORMAL waits for the disk only when the journal is written back.
        connection.Run(!durable     ? "PRAGMA synchronous = OFF"
                       : syncsApart ? "PRAGMA synchronous = NORMAL"
                                    : "PRAGMA synchronous = FULL");
        connection.Run("PRAGMA journal_mode = WAL");
        connection.Run("PRAGMA cache_size = -65536");  // KiB
        if (checkpointApart && isFile) {
            connection.Run("PRAGMA wal_autocheckpoint = 0");
        } else {
            // The journal may grow to 64 MiB before it is written back.
            connection.Run("PRAGMA wal_autocheckpoint = 16384");  // pages
        }
        for (const char* statement : SCHEMA) {
            connection.Run(statement);
        }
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
            reader = std::make_unique<SqliteConnection>(file);
            reader->Run("PRAGMA cache_size = -65536");  // KiB
            writer = std::make_unique<WriterThread>();
        }
    }

    void Begin() override {
        if (!IsConnected()) {
            throw Error(ErrorCode::Unavailable, LOST);
        }
        if (!writer) {
            TakeLock();
            try {
                connection.Run("BEGIN IMMEDIATE");
            } catch (const Error&) {
                ReleaseLock();
                throw;
            }
            return;
        }
        if (writerLock->HeldFor() > LONGEST_HOLD) {
            // What is being committed was read under the lock, so it is committed first.
            Settle();
            writerLock->Release();
            std::this_thread::sleep_for(TURN_OF_OTHERS);
        }
        writerLock->Take();
        isOpen = true;
    }

    void Write(std::shared_ptr<const Changes> changes) override {
        if (writer) {
            pending = std::move(changes);
        } else {
            Storage::Write(std::move(changes));
        }
    }

    void Commit(std::span<const std::string>) override {
        if (!writer) {
            Change("COMMIT", {});
            ReleaseLock();
            return;
        }
        Settle();
        std::shared_ptr<const Changes> changes = std::exchange(pending, nullptr);
        const std::optional<std::int64_t> expired = std::exchange(expiredBefore, std::nullopt);
        isOpen = false;
        if (expired || (changes && !IsEmpty(*changes))) {
            if (changes) {
                inFlight.emplace(changes);
            }
            ++handed;
            writer->Hand([this, changes, expired] { CommitApart(changes, expired); });
        }
        if (waitsForDisk || std::chrono::steady_clock::now() < cautiousUntil) {
            CommitAtOnce();
        }
    }

    void WaitForDisk(bool wait) override { waitsForDisk = wait; }

    std::uint64_t CommitsMade() const override { return handed; }

    std::uint64_t CommitsOnDisk(std::chrono::nanoseconds wait) override {
        if (!writer) {
            return 0;
        }
        const auto start = std::chrono::steady_clock::now();
        if (!writer->Finish(wait)) {
            return diskSync->OnDisk({});
        }
        if (writer->Failure()) {
            inFlight.reset();
            throw Error(ErrorCode::Unavailable, LOST);
        }
        const std::uint64_t onDisk = diskSync->OnDisk(std::max(
            wait - (std::chrono::steady_clock::now() - start), std::chrono::nanoseconds::zero()));
        ReleaseIfIdle();
        return onDisk;
    }

    bool IsConnected() const override {
        return !(diskSync && diskSync->HasFailed()) && !(writer && writer->Failure());
    }

    void Reconnect() override {
        if (diskSync && diskSync->HasFailed()) {
            throw Error(ErrorCode::Unavailable,
                        "The disk failed to keep what was committed; start the server again.");
        }
        if (const auto failure = writer ? writer->Failure() : std::nullopt) {
            spdlog::warn("A commit failed: {} Commits wait for themselves for a while.", *failure);
            writer->Forget();
            inFlight.reset();
            pending.reset();
            expiredBefore.reset();
            isOpen = false;
            handed = diskSync->MadeCount();
            cautiousUntil = std::chrono::steady_clock::now() + CAUTION_AFTER_FAILURE;
            writerLock->Release();
        }
    }

    void Rollback() noexcept override {
        if (!writer) {
            RollBackConnection();
            ReleaseLock();
            return;
        }
        pending.reset();
        expiredBefore.reset();
        isOpen = false;
        ReleaseIfIdle();
    }

    void Scan(const CodeRange& range, std::int64_t limit, const Visit& visit) override {
        const auto stored = [this](const CodeRange& in, std::int64_t most, const Visit& each) {
            Reading().Run(
                "SELECT code, value FROM leaves WHERE code >= ? AND code < ? "
                "ORDER BY code LIMIT ?",
                {in.from, in.to, most}, each);
        };
        if (inFlight) {
            inFlight->Scan(range, limit, visit, stored);
        } else {
            stored(range, limit, visit);
        }
    }

    std::optional<std::string> FirstCode(const CodeRange& range) override {
        const auto stored = [this](const CodeRange& in) {
            return One(Reading(),
                       "SELECT code FROM leaves WHERE code >= ? AND code < ? ORDER BY code LIMIT 1",
                       {in.from, in.to});
        };
        return inFlight ? inFlight->FirstCode(range, stored) : stored(range);
    }

    std::optional<std::string> LastCode(const CodeRange& range) override {
        const auto stored = [this](const CodeRange& in) {
            return One(Reading(),
                       "SELECT code FROM leaves WHERE code >= ? AND code < ? "
                       "ORDER BY code DESC LIMIT 1",
                       {in.from, in.to});
        };
        return inFlight ? inFlight->LastCode(range, stored) : stored(range);
    }

    // An index holds what has been committed, so what is being committed is waited for.
    std::vector<std::string> Ranked(std::string_view index, const Query& query) override {
        if (inFlight) {
            Settle();
        }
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
        const auto stored = [this](std::span<const std::string> some, std::int64_t at,
                                   const Visit& each) {
            for (const std::string& key : some) {
                Reading().Run("SELECT key, value FROM records WHERE key = ? AND expires > ?",
                              {key, at}, each);
            }
        };
        if (inFlight) {
            inFlight->ReadRecords(keys, now, visit, stored);
        } else {
            stored(keys, now, visit);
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
        if (writer) {
            expiredBefore = now;
        } else {
            Change("DELETE FROM records WHERE expires <= ?", {now});
        }
    }

    // SQLite only tells that something changed. Only the operator writes from outside, and seldom,
    // so naming the root is good enough.
    std::vector<std::string> TakeForeignChanges() override {
        bool changed = foreignCommits.exchange(false);
        // The commits of the thread apart are not foreign to the connection that it uses.
        if (!writer || writer->Finish({})) {
            changed = NoteForeignCommits() || changed;
        }
        ReleaseIfIdle();
        return changed ? std::vector<std::string>{std::string()} : std::vector<std::string>{};
    }

private:
    using Arguments = std::initializer_list<SqliteConnection::Argument>;

    static std::optional<std::string> One(SqliteConnection& on, const char* sql,
                                          Arguments arguments) {
        std::optional<std::string> result;
        on.Run(sql, arguments, [&](std::string_view first, std::string_view) { result = first; });
        return result;
    }

    // What the thread that commits reads with: while it commits apart, the other connection is the
    // writing thread's.
    SqliteConnection& Reading() { return reader ? *reader : connection; }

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

    void RollBackConnection() noexcept {
        try {
            if (connection.InTransaction()) {
                connection.Run("ROLLBACK");
            }
        } catch (const Error& error) {
            spdlog::error("Could not roll back: {}", error.what());
        }
    }

    void TakeLock() {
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
    void CommitApart(const std::shared_ptr<const Changes>& changes,
                     std::optional<std::int64_t> expired) {
        connection.Run("BEGIN IMMEDIATE");
        try {
            if (NoteForeignCommits()) {
                foreignCommits = true;
            }
            if (expired) {
                Change("DELETE FROM records WHERE expires <= ?", {*expired});
            }
            if (changes) {
                Storage::Write(changes);
            }
            Change("COMMIT", {});
        } catch (...) {
            RollBackConnection();
            throw;
        }
        diskSync->Made();
    }

    // Waits for the commit in hand. Once one has failed, the store is lost until `Reconnect`:
    // what was read through it may have been sent on.
    void Settle() {
        writer->Finish(std::chrono::hours(1));
        inFlight.reset();
        if (writer->Failure()) {
            throw Error(ErrorCode::Unavailable, LOST);
        }
    }

    // For a commit that is waited for: it fails as it would have on this thread.
    void CommitAtOnce() {
        writer->Finish(std::chrono::hours(1));
        inFlight.reset();
        if (auto failure = writer->Failure()) {
            writer->Forget();
            --handed;
            ReleaseIfIdle();
            throw Error(ErrorCode::Unavailable, *failure);
        }
        while (waitsForDisk && diskSync->OnDisk(std::chrono::hours(1)) < handed) {
        }
        ReleaseIfIdle();
    }

    void ReleaseIfIdle() noexcept {
        if (writer && writerLock->IsHeld() && !isOpen && writer->Finish({}) && !writer->Failure()) {
            inFlight.reset();
            writerLock->Release();
        }
    }

    SqliteConnection connection;
    std::optional<std::string> dataVersion;
    std::unique_ptr<WriterLock> writerLock;
    std::unique_ptr<Checkpointer> checkpointer;
    std::unique_ptr<DiskSync> diskSync;
    bool waitsForDisk = true;
    // Committing apart
    std::unique_ptr<SqliteConnection> reader;
    std::shared_ptr<const Changes> pending;
    std::optional<std::int64_t> expiredBefore;
    std::optional<InFlight> inFlight;
    std::uint64_t handed = 0;
    bool isOpen = false;
    std::atomic<bool> foreignCommits = false;
    std::chrono::steady_clock::time_point cautiousUntil;
    std::unique_ptr<WriterThread> writer;  // last, so that it finishes first
};

}  // namespace

std::unique_ptr<Storage> OpenSqliteStorage(const std::filesystem::path& file, bool durable,
                                           bool checkpointApart, DiskWait diskWait) {
    return std::make_unique<SqliteStorage>(file.empty() ? ":memory:" : file.string(), durable,
                                           checkpointApart, std::move(diskWait));
}

}  // namespace backend
