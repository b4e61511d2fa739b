#include "backend/storage/postgres_storage.h"

#include "backend/error.h"
#include "backend/storage/change_notices.h"
#include "backend/storage/commit_faults.h"
#include "backend/storage/commits_apart.h"
#include "backend/storage/postgres_connection.h"
#include "backend/storage/storage_apart.h"
#include "backend/tree/query.h"

#include <spdlog/spdlog.h>

namespace backend {
namespace {

using enum PostgresArray::Of;

// Each step brings the schema from one version to the next. Add steps; never change one.
constexpr const char* UPGRADES[] = {
    // Room is left in the pages, so that a leaf can get a new value without a new index entry.
    // `list` is a digest, as an index cannot take a long name and a long code together.
    "CREATE TABLE leaves (code bytea PRIMARY KEY, value bytea NOT NULL, list bytea, rank float8) "
    "WITH (fillfactor = 80);"
    "CREATE INDEX ranks ON leaves (list, rank, code) WHERE list IS NOT NULL;"
    "CREATE TABLE records (key bytea PRIMARY KEY, value bytea NOT NULL, expires bigint NOT NULL) "
    "WITH (fillfactor = 80)",
};

// Every statement here walks an index. Left to itself, the planner would scan a table while it is
// small, and keep that plan as it grows.
constexpr const char* SESSION_SETTINGS =
    "SET enable_seqscan = off; SET enable_bitmapscan = off; SET enable_hashjoin = off;"
    "SET enable_mergejoin = off; SET enable_material = off; SET enable_sort = off; SET jit = off;"
    "SET plan_cache_mode = force_generic_plan;"
    // A process that hangs while it is the writer must not hold up the others for ever.
    "SET lock_timeout = '60s'; SET idle_in_transaction_session_timeout = '5min'";
constexpr const char* LISTEN = "LISTEN torchtown";

// Writers take turns, so that what a rule has read still holds when its write is committed: a
// transaction holds this lock to its end, or a server that commits apart holds it across its turns
// on the session that it reads with.
constexpr const char* TAKE_TURN = "SELECT pg_advisory_xact_lock(8470)";
constexpr const char* TAKE_TURNS = "SELECT pg_advisory_lock(8470)";
constexpr const char* LET_OTHERS_IN = "SELECT pg_advisory_unlock(8470)";
// How long a server that commits apart keeps the other writers out at a stretch. Those who wait
// for the lock get it first when it is let go.
constexpr auto LONGEST_HOLD = std::chrono::milliseconds(200);

constexpr const char* SCAN =
    "SELECT code, value FROM leaves WHERE code >= $1 AND code < $2 ORDER BY code LIMIT $3";

// A server's store commits apart: it hands the writes of a turn to a thread and a session of their
// own and goes on with the next turn, reading through them on the session that it reads with.
class PostgresStorage final : public StorageApart {
public:
    PostgresStorage(const std::string& url, bool durable, bool commitsApart,
                    std::shared_ptr<CommitFaults> faults, Clock clock)
        : connection(url), durable(durable), faults(std::move(faults)) {
        if (commitsApart) {
            reader = std::make_unique<PostgresConnection>(url);
            apart = std::make_unique<CommitsApart>(
                [this](const CommitsApart::Transaction& transaction) { CommitApart(transaction); },
                std::move(clock));
        }
        Reconnect();
    }

    void Begin() override {
        if (!apart) {
            BeginHere();
            return;
        }
        if (!IsConnected()) {
            throw Error(ErrorCode::Unavailable, "The database cannot be reached.");
        }
        if (holdsTurns && std::chrono::steady_clock::now() - turnsTakenAt > LONGEST_HOLD) {
            // What is being committed was read under the lock, so it is committed first.
            apart->Settle();
            LetOthersIn();
        }
        if (!holdsTurns) {
            reader->Run(TAKE_TURNS, {});
            holdsTurns = true;
            turnsTakenAt = std::chrono::steady_clock::now();
        }
        apart->Begin();
    }

    void Commit(std::span<const std::string> changed) override {
        if (apart) {
            try {
                apart->Commit(changed, waitsForCommit);
            } catch (const Error&) {
                // Nothing is being committed now. A commit that lost its session is no fault of
                // its batches: it fails the store as a commit apart does, not the batches alone.
                hasLostWriter = !connection.IsOpen();
                throw;
            }
        } else {
            CheckCommit(faults.get());
            CommitHere(changed);
        }
    }

    void Rollback() noexcept override {
        if (apart) {
            apart->Rollback();
        } else {
            RollBackHere();
        }
    }

    void WaitForDisk(bool wait) override { waitsForCommit = wait; }

    std::uint64_t CommitsOnDisk(std::chrono::nanoseconds wait) override {
        if (!apart) {
            return 0;
        }
        apart->Finish(wait);
        return apart->Made();
    }

    // In one trip. A range that what is being committed may hide leaves in is read whole.
    void ScanEach(std::span<const CodeRange> ranges, std::int64_t limit,
                  const VisitOf& visit) override {
        const InFlight* inFlight = Committing();
        const std::string most = PostgresInteger(limit);
        const std::string all = PostgresInteger(NEVER);
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            const bool mayHide = inFlight && inFlight->Touches(ranges[i]);
            Reading().Send(
                SCAN, {ranges[i].from, ranges[i].to, mayHide ? all : most},
                [&visit, i, inFlight, mayHide](std::string_view code, std::string_view text) {
                    if (!mayHide || !inFlight->Hides(code)) {
                        visit(i, code, text);
                    }
                });
        }
        Reading().Wait();
        for (std::size_t i = 0; inFlight && i < ranges.size(); ++i) {
            inFlight->VisitWritten(ranges[i],
                                   [&visit, i](std::string_view code, std::string_view text) {
                                       visit(i, code, text);
                                   });
        }
    }

    std::vector<bool> Update(std::span<const LeafRow> leaves) override {
        std::vector<bool> existed(leaves.size());
        RunOnLeaves(
            "UPDATE leaves SET value = n.value, list = sha256(n.list), rank = n.rank "
            "FROM unnest($1::bytea[], $2::bytea[], $3::bytea[], $4::float8[]) "
            "WITH ORDINALITY n (code, value, list, rank, place) "
            "WHERE leaves.code = n.code RETURNING n.place",
            leaves, [&](std::string_view place, std::string_view) {
                existed.at(FromPostgresInteger(place) - 1) = true;
            });
        return existed;
    }

    void Insert(std::span<const LeafRow> leaves) override {
        SendLeaves(
            "INSERT INTO leaves SELECT code, value, sha256(list), rank "
            "FROM unnest($1::bytea[], $2::bytea[], $3::bytea[], $4::float8[]) "
            "n (code, value, list, rank)",
            leaves);
    }

    void Erase(std::span<const CodeRange> ranges) override {
        if (ranges.empty()) {
            return;
        }
        PostgresArray starts(Bytes);
        PostgresArray ends(Bytes);
        for (const CodeRange& range : ranges) {
            starts.Add(range.from);
            ends.Add(range.to);
        }
        // OFFSET 0 keeps the planner from turning the walk of each range into a join.
        connection.Send(
            "DELETE FROM leaves WHERE ctid = ANY (ARRAY("
            "SELECT found.ctid FROM unnest($1::bytea[], $2::bytea[]) r (low, high), LATERAL ("
            "SELECT ctid FROM leaves WHERE code >= r.low AND code < r.high OFFSET 0) found))",
            {starts.Encoded(), ends.Encoded()});
    }

    void WriteRecords(std::span<const RecordRow> records) override {
        if (records.empty()) {
            return;
        }
        PostgresArray keys(Bytes);
        PostgresArray texts(Bytes);
        PostgresArray expiries(Integers);
        for (const RecordRow& record : records) {
            keys.Add(record.key);
            texts.Add(record.text);
            // One that is removed has expired, and goes with the next sweep.
            expiries.Add(PostgresInteger(record.text.empty() ? 0 : record.expiresAt));
        }
        connection.Send(
            "INSERT INTO records SELECT * FROM unnest($1::bytea[], $2::bytea[], $3::bigint[]) "
            "ON CONFLICT (key) DO UPDATE SET value = excluded.value, expires = excluded.expires",
            {keys.Encoded(), texts.Encoded(), expiries.Encoded()});
    }

    void EraseExpiredRecords(std::int64_t now) override {
        if (apart) {
            apart->EraseExpiredRecords(now);
        } else {
            EraseExpiredHere(now);
        }
    }

    std::vector<std::string> TakeForeignChanges() override {
        if (!apart) {
            return FromNotices(connection.TakeNotifications());
        }
        std::vector<std::string> changed = FromNotices(reader->TakeNotifications(writerSession));
        // Once nothing that was read under the lock is left to commit, the others may write.
        if (holdsTurns && apart->IsIdle()) {
            LetOthersIn();
        }
        return changed;
    }

    // The session that commits apart is only found lost by a commit, which then fails.
    bool IsConnected() const override {
        return apart ? reader->IsOpen() && !hasLostWriter && !apart->HasFailed()
                     : connection.IsOpen();
    }

    std::optional<std::string> FailedCommit() const override {
        return apart && reader->IsOpen() && connection.IsOpen() && !hasLostWriter ? apart->Failure()
                                                                                  : std::nullopt;
    }

    void Reconnect() override {
        try {
            if (apart) {
                try {
                    apart->Settle();
                } catch (const Error&) {
                    // It is told of below.
                }
                if (const auto failure = apart->Failure()) {
                    spdlog::warn("A commit failed: {} Commits wait for themselves for a while.",
                                 *failure);
                    apart->Recover();
                }
                holdsTurns = false;
                hasLostWriter = false;
                reader->Open();
                reader->RunScript(SESSION_SETTINGS);
                reader->RunScript(LISTEN);
            }
            connection.Open();
            connection.RunScript(SESSION_SETTINGS);
            if (apart) {
                writerSession = connection.SessionId();
            } else {
                connection.RunScript(LISTEN);
            }
            if (!durable) {
                connection.RunScript("SET synchronous_commit = off");
            }
            UpgradeSchema();
        } catch (const Error&) {
            connection.Close();
            if (reader) {
                reader->Close();
            }
            throw;
        }
    }

private:
    CommitsApart* Apart() const override { return apart.get(); }

    void ScanStored(const CodeRange& range, std::int64_t limit, const Visit& visit) override {
        Reading().Run(SCAN, {range.from, range.to, PostgresInteger(limit)}, visit);
    }

    std::optional<std::string> FirstStored(const CodeRange& range) override {
        return One(Reading(),
                   "SELECT code FROM leaves WHERE code >= $1 AND code < $2 ORDER BY code LIMIT 1",
                   {range.from, range.to});
    }

    std::optional<std::string> LastStored(const CodeRange& range) override {
        return One(Reading(),
                   "SELECT code FROM leaves WHERE code >= $1 AND code < $2 ORDER BY code DESC "
                   "LIMIT 1",
                   {range.from, range.to});
    }

    std::vector<std::string> RankedStored(std::string_view index, const Query& query) override {
        constexpr const char* ASCENDING =
            "SELECT code FROM leaves WHERE list = sha256($1) AND rank BETWEEN $2 AND $3 "
            "ORDER BY rank, code LIMIT $4";
        constexpr const char* DESCENDING =
            "SELECT code FROM leaves WHERE list = sha256($1) AND rank BETWEEN $2 AND $3 "
            "ORDER BY rank DESC, code DESC LIMIT $4";
        std::vector<std::string> codes;
        Reading().Run(query.fromEnd ? DESCENDING : ASCENDING,
                      {index, PostgresDouble(query.startAt), PostgresDouble(query.endAt),
                       PostgresInteger(query.limit)},
                      [&](std::string_view code, std::string_view) { codes.emplace_back(code); });
        return codes;
    }

    void ReadStoredRecords(std::span<const std::string> keys, std::int64_t now,
                           const Visit& visit) override {
        Reading().Run(
            "SELECT key, value FROM records WHERE key = ANY ($1::bytea[]) AND expires > $2",
            {ListOf(Bytes, keys), PostgresInteger(now)}, visit);
    }

    // Nothing here waits for the server: the transaction begins on the way to its first read or
    // write, and the writes that have no answer go on the way to the commit.
    void BeginHere(bool takesTurn = true) {
        try {
            connection.Send("BEGIN ISOLATION LEVEL READ COMMITTED", {});
            if (takesTurn) {
                connection.Send(TAKE_TURN, {});
            }
        } catch (const Error&) {
            RollBackHere();
            throw;
        }
    }

    void CommitHere(std::span<const std::string> changed) {
        // PostgreSQL would answer the COMMIT of a failed transaction as if all were well.
        if (!connection.CanCommit()) {
            throw Error(ErrorCode::Unavailable, "The database abandoned the transaction.");
        }
        if (!changed.empty()) {
            connection.Send("SELECT count(pg_notify('torchtown', n)) FROM unnest($1::text[]) n",
                            {ListOf(Texts, ToNotices(changed))});
        }
        connection.Send("COMMIT", {});
        connection.Wait();
    }

    void RollBackHere() noexcept {
        try {
            // What failed is being undone anyway.
            connection.Wait();
        } catch (...) {
        }
        try {
            connection.RunScript("ROLLBACK");
        } catch (const Error&) {
            connection.Close();
        }
    }

    void EraseExpiredHere(std::int64_t now) {
        connection.Send("DELETE FROM records WHERE expires <= $1", {PostgresInteger(now)});
    }

    // On the thread apart. Its session takes no turn of its own: the reading session holds it.
    void CommitApart(const CommitsApart::Transaction& transaction) {
        BeginHere(false);
        try {
            if (transaction.expiredBefore) {
                EraseExpiredHere(*transaction.expiredBefore);
            }
            if (transaction.changes) {
                Storage::Write(transaction.changes);
            }
            CheckCommit(faults.get());
            CommitHere(transaction.changed);
        } catch (...) {
            RollBackHere();
            throw;
        }
    }

    void LetOthersIn() noexcept {
        try {
            reader->Run(LET_OTHERS_IN, {});
        } catch (const Error& error) {
            // The session is lost, and the lock with it.
            spdlog::debug("Could not let go of the writers' lock: {}", error.what());
        }
        holdsTurns = false;
    }

    PostgresConnection& Reading() { return reader ? *reader : connection; }

    void UpgradeSchema() {
        BeginHere();
        connection.RunScript("CREATE TABLE IF NOT EXISTS upgrades (version bigint PRIMARY KEY)");
        std::int64_t version =
            FromPostgresInteger(*One(connection, "SELECT count(*) FROM upgrades", {}));
        if (version > std::ssize(UPGRADES)) {
            throw Error(ErrorCode::Unavailable, "The database was made by a newer server.");
        }
        while (version < std::ssize(UPGRADES)) {
            connection.RunScript(UPGRADES[version]);
            connection.Run("INSERT INTO upgrades VALUES ($1)", {PostgresInteger(++version)});
        }
        CommitHere({});
    }

    static std::string ListOf(PostgresArray::Of type, std::span<const std::string> elements) {
        PostgresArray list(type);
        for (const std::string& element : elements) {
            list.Add(element);
        }
        return list.Encoded();
    }

    static std::optional<std::string> One(PostgresConnection& on, const char* sql,
                                          std::initializer_list<std::string_view> arguments) {
        std::optional<std::string> result;
        on.Run(sql, arguments, [&](std::string_view first, std::string_view) { result = first; });
        return result;
    }

    struct LeafArrays {
        explicit LeafArrays(std::span<const LeafRow> leaves) {
            for (const LeafRow& leaf : leaves) {
                codes.Add(leaf.code);
                texts.Add(leaf.text);
                if (leaf.entry) {
                    lists.Add(leaf.entry->index);
                    ranks.Add(PostgresDouble(leaf.entry->rank));
                } else {
                    lists.AddNull();
                    ranks.AddNull();
                }
            }
        }

        PostgresArray codes{Bytes};
        PostgresArray texts{Bytes};
        PostgresArray lists{Bytes};
        PostgresArray ranks{Doubles};
    };

    void RunOnLeaves(const char* sql, std::span<const LeafRow> leaves, const Visit& onRow) {
        if (!leaves.empty()) {
            const LeafArrays arrays(leaves);
            connection.Run(sql,
                           {arrays.codes.Encoded(), arrays.texts.Encoded(), arrays.lists.Encoded(),
                            arrays.ranks.Encoded()},
                           onRow);
        }
    }

    void SendLeaves(const char* sql, std::span<const LeafRow> leaves) {
        if (!leaves.empty()) {
            const LeafArrays arrays(leaves);
            connection.Send(sql, {arrays.codes.Encoded(), arrays.texts.Encoded(),
                                  arrays.lists.Encoded(), arrays.ranks.Encoded()});
        }
    }

    PostgresConnection connection;
    bool durable;
    std::shared_ptr<CommitFaults> faults;
    bool waitsForCommit = true;
    std::unique_ptr<PostgresConnection> reader;  // while committing apart
    int writerSession = 0;
    bool holdsTurns = false;
    bool hasLostWriter = false;  // found by a commit that waited for itself
    std::chrono::steady_clock::time_point turnsTakenAt;
    std::unique_ptr<CommitsApart> apart;  // last, so that it finishes first
};

}  // namespace

std::unique_ptr<Storage> OpenPostgresStorage(const std::string& url, bool durable,
                                             bool commitsApart,
                                             std::shared_ptr<CommitFaults> faults, Clock clock) {
    return std::make_unique<PostgresStorage>(url, durable, commitsApart, std::move(faults),
                                             std::move(clock));
}

}  // namespace backend
