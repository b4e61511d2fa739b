#include "backend/storage/postgres_storage.h"

#include "backend/error.h"
#include "backend/storage/change_notices.h"
#include "backend/storage/postgres_connection.h"
#include "backend/tree/query.h"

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
    "SET lock_timeout = '60s'; SET idle_in_transaction_session_timeout = '5min';"
    "LISTEN torchtown";

constexpr const char* SCAN =
    "SELECT code, value FROM leaves WHERE code >= $1 AND code < $2 ORDER BY code LIMIT $3";

class PostgresStorage final : public Storage {
public:
    PostgresStorage(const std::string& url, bool durable) : connection(url), durable(durable) {
        Reconnect();
    }

    // Nothing here waits for the server: the transaction begins on the way to its first read or
    // write, and the writes that have no answer go on the way to the commit.
    void Begin() override {
        try {
            connection.Send("BEGIN ISOLATION LEVEL READ COMMITTED", {});
            // Writers take turns, so that what a rule has read still holds when its write is
            // committed.
            connection.Send("SELECT pg_advisory_xact_lock(8470)", {});
        } catch (const Error&) {
            Rollback();
            throw;
        }
    }

    void Commit(std::span<const std::string> changed) override {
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

    void Rollback() noexcept override {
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

    void Scan(const CodeRange& range, std::int64_t limit, const Visit& visit) override {
        connection.Run(SCAN, {range.from, range.to, PostgresInteger(limit)}, visit);
    }

    // In one trip.
    void ScanEach(std::span<const CodeRange> ranges, std::int64_t limit,
                  const VisitOf& visit) override {
        const std::string most = PostgresInteger(limit);
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            connection.Send(SCAN, {ranges[i].from, ranges[i].to, most},
                            [&visit, i](std::string_view code, std::string_view text) {
                                visit(i, code, text);
                            });
        }
        connection.Wait();
    }

    std::optional<std::string> FirstCode(const CodeRange& range) override {
        return One("SELECT code FROM leaves WHERE code >= $1 AND code < $2 ORDER BY code LIMIT 1",
                   {range.from, range.to});
    }

    std::optional<std::string> LastCode(const CodeRange& range) override {
        return One(
            "SELECT code FROM leaves WHERE code >= $1 AND code < $2 ORDER BY code DESC LIMIT 1",
            {range.from, range.to});
    }

    std::vector<std::string> Ranked(std::string_view index, const Query& query) override {
        constexpr const char* ASCENDING =
            "SELECT code FROM leaves WHERE list = sha256($1) AND rank BETWEEN $2 AND $3 "
            "ORDER BY rank, code LIMIT $4";
        constexpr const char* DESCENDING =
            "SELECT code FROM leaves WHERE list = sha256($1) AND rank BETWEEN $2 AND $3 "
            "ORDER BY rank DESC, code DESC LIMIT $4";
        std::vector<std::string> codes;
        connection.Run(query.fromEnd ? DESCENDING : ASCENDING,
                       {index, PostgresDouble(query.startAt), PostgresDouble(query.endAt),
                        PostgresInteger(query.limit)},
                       [&](std::string_view code, std::string_view) { codes.emplace_back(code); });
        return codes;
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

    void ReadRecords(std::span<const std::string> keys, std::int64_t now,
                     const Visit& visit) override {
        connection.Run(
            "SELECT key, value FROM records WHERE key = ANY ($1::bytea[]) AND expires > $2",
            {ListOf(Bytes, keys), PostgresInteger(now)}, visit);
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
        connection.Send("DELETE FROM records WHERE expires <= $1", {PostgresInteger(now)});
    }

    std::vector<std::string> TakeForeignChanges() override {
        return FromNotices(connection.TakeNotifications());
    }

    bool IsConnected() const override { return connection.IsOpen(); }

    void Reconnect() override {
        try {
            connection.Open();
            connection.RunScript(SESSION_SETTINGS);
            if (!durable) {
                connection.RunScript("SET synchronous_commit = off");
            }
            UpgradeSchema();
        } catch (const Error&) {
            connection.Close();
            throw;
        }
    }

private:
    void UpgradeSchema() {
        Begin();
        connection.RunScript("CREATE TABLE IF NOT EXISTS upgrades (version bigint PRIMARY KEY)");
        std::int64_t version = FromPostgresInteger(*One("SELECT count(*) FROM upgrades", {}));
        if (version > std::ssize(UPGRADES)) {
            throw Error(ErrorCode::Unavailable, "The database was made by a newer server.");
        }
        while (version < std::ssize(UPGRADES)) {
            connection.RunScript(UPGRADES[version]);
            connection.Run("INSERT INTO upgrades VALUES ($1)", {PostgresInteger(++version)});
        }
        Commit({});
    }

    static std::string ListOf(PostgresArray::Of type, std::span<const std::string> elements) {
        PostgresArray list(type);
        for (const std::string& element : elements) {
            list.Add(element);
        }
        return list.Encoded();
    }

    std::optional<std::string> One(const char* sql,
                                   std::initializer_list<std::string_view> arguments) {
        std::optional<std::string> result;
        connection.Run(sql, arguments,
                       [&](std::string_view first, std::string_view) { result = first; });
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
};

}  // namespace

std::unique_ptr<Storage> OpenPostgresStorage(const std::string& url, bool durable) {
    return std::make_unique<PostgresStorage>(url, durable);
}

}  // namespace backend
