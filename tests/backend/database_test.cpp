/*
 * Checks the tree database against the storages under it, on SQLite and on PostgreSQL. The
 * broadest test drives random nested transactions through a database and a plain Json model side
 * by side, and compares the two after each write and each transaction, whether it was kept or
 * undone. The others pin down single rules: what may be read ahead and for how long, how a failed
 * statement ends its transaction, how keys become codes, when records count as gone, and how
 * values are written as text. One of them works on a storage directly, so it has to begin, commit
 * and roll back by itself.
 */
#include "backend/tree/database.h"
#include "backend/storage/postgres_storage.h"
#include "backend/storage/sqlite_storage.h"
#include "backend/support/hostile_input.h"
#include "backend/support/test_backend.h"
#include "support/postgres_cluster.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>

namespace backend::test {
namespace {

// What a write should do to the tree.
void SetIn(Json& node, const Path& path, const Json& value, std::size_t depth = 0) {
    // Writing null removes. Below a leaf or a missing node it changes nothing, since there is
    // nothing there to remove, while any other value turns that leaf into a parent: 7 at a/b over
    // {"a":5} gives {"a":{"b":7}}.
    if (depth == path.Depth()) {
        node = value;
    } else if (node.is_object() || !value.is_null()) {
        Json children = node.is_object() ? node : Json::object();
        SetIn(children[path[depth]], path, value, depth + 1);
        // Indexing has created the child if it was missing, so a child that is null after the
        // write is taken out again.
        if (children[path[depth]].is_null()) {
            children.erase(path[depth]);
        }
        // A parent left without children becomes null itself, and the caller one level up then
        // erases it. Removing a/b/c from {"a":{"b":{"c":1}}} so empties the whole tree.
        node = children.empty() ? Json() : children;
    }
}

// Random writes to a small tree, in nested transactions of which some fail, against a plain model.
class RandomWriter {
public:
    explicit RandomWriter(std::unique_ptr<Storage> storage)
        : database(std::move(storage), [] { return 1; }) {}

    // The exception is thrown inside Atomically, to undo the writes, but caught here, so a failed
    // inner transaction takes back only its own writes and the outer one goes on. The model
    // follows by returning to its copy from before. Nesting stops at depth 2, which makes three
    // levels at most.
    void Transact(int depth = 0) {
        const Json before = model;
        try {
            database.Atomically([&] {
                for (int steps = random() % 6; steps > 0; --steps) {
                    depth < 2 && random() % 4 == 0 ? Transact(depth + 1) : Write();
                }
                if (random() % 4 == 0) {
                    throw std::domain_error("on purpose");
                }
            });
        } catch (const std::domain_error&) {
            model = before;
        }
        Check(Path());
    }

private:
    Path AnyPath() {
        Path path;
        // One path in sixteen is the root, so now and then the whole tree is replaced or removed;
        // the others are one to three keys deep.
        for (int depth = random() % 16 == 0 ? 0 : 1 + random() % 3; depth > 0; --depth) {
            // Keys that are numbers sort by value, and one that begins another sorts before it.
            path = path / std::array{"a", "ab", "b", "9", "10"}[random() % 5];
        }
        return path;
    }

    void Write() {
        const int n = random() % 100;
        // Half of the values are plain numbers, a quarter remove, and a quarter are subtrees: n =
        // 7 gives {"a":7,"b":{"ab":7}}.
        const Json value =
            std::array<Json, 4>{nullptr, n, n, {{"a", n}, {"b", {{"ab", n}}}}}[random() % 4];
        const Path path = AnyPath();
        database.Set(path, value);
        SetIn(model, path, value);
        // This path is drawn anew, so the read, still inside the transaction, also covers places
        // that the write should have left alone.
        Check(AnyPath());
    }

    void Check(const Path& path) {
        Json expected = model;
        for (std::size_t i = 0; i < path.Depth(); ++i) {
            expected = Json(ChildOf(expected, path[i]));
        }
        std::vector<std::string> keys;
        for (auto child = expected.begin(); expected.is_object() && child != expected.end();
             ++child) {
            keys.push_back(child.key());
        }
        // Sorted anew because the database gives keys in its own order, with 9 before 10, whatever
        // order the model iterates in.
        std::ranges::sort(keys, KeyOrder());
        ASSERT_EQ(database.Get(path), expected) << path.Text();
        ASSERT_EQ(database.Exists(path), !expected.is_null());
        ASSERT_EQ(database.Leaf(path), expected.is_object() ? Json() : expected);
        ASSERT_EQ(database.Keys(path), keys);
        // Without a limit, reading from the end must give the same keys in the same ascending
        // order.
        ASSERT_EQ(database.Keys(path, {.fromEnd = true}), keys);
    }

    Database database;
    Json model;
    // The fixed seed repeats the same run each time, and gives both writers the same sequence: the
    // rounds on PostgreSQL are the first 150 of those on SQLite.
    std::mt19937 random{1};
};

TEST(Database, ReadsInAndAfterTransactionsMatchAModel) {
    const PostgresCluster cluster;
    RandomWriter onSqlite(OpenSqliteStorage({}, false));
    RandomWriter onPostgres(OpenPostgresStorage(cluster.Url(), false));
    for (int round = 0; round < 1000 && !HasFailure(); ++round) {
        onSqlite.Transact();
        if (round < 150) {
            onPostgres.Transact();
        }
    }
}

// What is read ahead answers a read as the storage would, until the next write.
TEST(Database, ReadsAheadUntilTheNextWrite) {
    const PostgresCluster cluster;
    for (const bool onPostgres : {false, true}) {
        Database database(
            onPostgres ? OpenPostgresStorage(cluster.Url(), false) : OpenSqliteStorage({}, false),
            [] { return 1; });
        Json many;
        for (int i = 0; i < 3000; ++i) {
            many[fmt::format("k{}", i)] = i;
        }
        database.Set(Path("a"), {{"x", 1}, {"y", {{"z", 2}}}});
        database.Set(Path("b"), 5);
        database.Set(Path("many"), many);
        const std::vector<Path> paths = {Path("a"), Path("b"), Path("none"), Path("many")};
        database.PrefetchTrees(paths);
        EXPECT_EQ(database.Get(Path("a")), Json::parse(R"({"x":1,"y":{"z":2}})"));
        EXPECT_EQ(database.Get(Path("a/y")), Json::parse(R"({"z":2})"));
        EXPECT_EQ(database.Get(Path("b")), 5);
        EXPECT_EQ(database.Get(Path("none")), Json());
        EXPECT_EQ(database.Get(Path("many")), many);
        // Having been read ahead does not lift the bound given with a read.
        EXPECT_THROW(database.Get(Path("a"), 1), Error);

        database.Atomically([&] {
            database.Set(Path("a/x"), 3);
            // The write must win over what was read ahead, where x is still 1.
            EXPECT_EQ(database.Get(Path("a")), Json::parse(R"({"x":3,"y":{"z":2}})"));
        });
        EXPECT_EQ(database.Get(Path("a/x")), 3);
        database.PrefetchTrees(paths);
        database.ForgetPrefetched();
        database.Set(Path("b"), 6);
        EXPECT_EQ(database.Get(Path("b")), 6);
    }
}

// A write that is sent without waiting still fails its transaction, and leaves the session fit.
TEST(Database, AFailureOnTheWayToTheCommitUndoesTheTransaction) {
    const PostgresCluster cluster;
    const auto storage = OpenPostgresStorage(cluster.Url(), false);
    const LeafRow row{Path("a").Code(), "1"};
    // The same code twice in one insert, which the storage has to refuse.
    const std::vector<LeafRow> twice = {row, row};
    const CodeRange all{"", EndOfSubtree("")};
    // The commit belongs inside the try, because the failure of a statement sent without waiting
    // may not show before it. The rollback ends the failed transaction, so that the next Begin
    // starts afresh.
    const auto inTransaction = [&](const std::function<void()>& work) {
        storage->Begin();
        try {
            work();
            storage->Commit({});
        } catch (const Error&) {
            storage->Rollback();
            throw;
        }
    };
    EXPECT_THROW(inTransaction([&] { storage->Insert(twice); }), Error);
    EXPECT_THROW(inTransaction([&] {
                     storage->Insert(twice);
                     storage->WriteRecords(std::vector{RecordRow{"r", "2"}});
                     storage->FirstCode(all);
                 }),
                 Error);
    EXPECT_TRUE(storage->IsConnected());
    // The same row goes in once without trouble, which also shows that neither failed transaction
    // left it behind.
    inTransaction([&] { storage->Insert({&row, 1}); });
    std::vector<std::string> texts;
    // The middle range begins where it ends and so yields nothing, yet it still counts: the last
    // range reports as 2, not 1.
    storage->ScanEach(std::vector<CodeRange>{all, {row.code, row.code}, all}, 10,
                      [&](std::size_t range, std::string_view, std::string_view text) {
                          texts.push_back(fmt::format("{}:{}", range, text));
                      });
    EXPECT_THAT(texts, testing::ElementsAre("0:1", "2:1"));
    storage->ReadRecords(std::vector<std::string>{"r"}, 0,
                         [](auto, auto) { ADD_FAILURE() << "A record was kept."; });
}

// A key is stored as a number only in its one plain form, so that no two keys share a code.
TEST(Database, TakesAKeyForANumberOnlyInItsPlainForm) {
    const std::pair<std::string_view, std::optional<std::int64_t>> cases[] = {
        {"0", 0},
        {"42", 42},
        {"-7", -7},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", std::nullopt},
        {"007", std::nullopt},
        {"-0", std::nullopt},
        {"-01", std::nullopt},
        {"+5", std::nullopt},
        {"-", std::nullopt},
        {"1e3", std::nullopt},
        {"12a", std::nullopt},
        {" 1", std::nullopt},
    };
    for (const auto& [key, number] : cases) {
        EXPECT_EQ(IntegerKey(key), number) << key;
    }
    // Were 007 read as the number 7, both paths would share one code and overwrite each other.
    EXPECT_NE(Path("a/007").Code(), Path("a/7").Code());
    EXPECT_EQ(Path::FromCode(Path("a/-12/007/x").Code()).Text(), "a/-12/007/x");
}

// Records go to the storage and come back in groups of several to a statement.
TEST(Database, KeepsManyRecordsWrittenAndReadTogether) {
    constexpr int RECORDS = 87;  // not a multiple of any group
    const PostgresCluster cluster;
    std::unique_ptr<Storage> storages[] = {OpenSqliteStorage({}, false),
                                           OpenPostgresStorage(cluster.Url(), false)};
    for (std::unique_ptr<Storage>& storage : storages) {
        Database database(std::move(storage), [] { return 1000; });
        const auto key = [](int number) { return fmt::format("record/{}", number); };
        database.Atomically([&] {
            for (int number = 0; number < RECORDS; ++number) {
                // Every third has run out, and every fifth is written and then removed.
                database.SetRecord(key(number), number, number % 3 == 0 ? 1000 : 2000);
                if (number % 5 == 0) {
                    database.SetRecord(key(number), nullptr);
                }
            }
        });
        std::vector<std::string> keys;
        // One key more than was written, so that record/87 asks for a record that never existed.
        for (int number = 0; number <= RECORDS; ++number) {
            keys.push_back(key(number));
        }
        database.Atomically([&] {
            database.PrefetchRecords(keys);
            for (int number = 0; number <= RECORDS; ++number) {
                // With the clock at 1000, a record that runs out at 1000 is already gone. So 9 has
                // run out, 10 was removed, and 11 is read back as 11.
                const bool kept = number < RECORDS && number % 3 != 0 && number % 5 != 0;
                EXPECT_EQ(database.Record(key(number)), kept ? Json(number) : Json()) << number;
            }
        });
    }
}

// Whole numbers are written by a shortcut, which must give the very same text.
TEST(Database, WritesNumbersAsTheSerializerDoes) {
    // UINT64_MAX does not fit a signed integer, and 5.0 and -0.0 are whole in value but must keep
    // their point, and the latter its sign.
    for (const Json& value : {Json(0), Json(-1), Json(INT64_MIN), Json(INT64_MAX), Json(UINT64_MAX),
                              Json(2.5), Json(5.0), Json(-0.0), Json(1e300)}) {
        EXPECT_EQ(CompactText(value), value.dump());
    }
}

// Replays each stored input, and names the file whose input lets an exception out before going on
// with the next.
TEST(Database, OutlivesTheFuzzersInputs) {
    for (const auto& file : std::filesystem::directory_iterator(FUZZ_INPUTS)) {
        EXPECT_NO_THROW(SendHostileInput(ReadFile(file))) << file;
    }
}

}  // namespace
}  // namespace backend::test
