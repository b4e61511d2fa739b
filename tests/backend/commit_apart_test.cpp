// The store that the server runs on commits apart: the backend goes on with the next turn while a
// thread of the storage's own commits the last one and waits for the disk.
#include "backend/storage/postgres_connection.h"
#include "backend/storage/postgres_storage.h"
#include "backend/storage/sqlite_connection.h"
#include "backend/storage/sqlite_storage.h"
#include "backend/support/test_backend.h"
#include "backend/tree/database.h"
#include "support/postgres_cluster.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace backend::test {
namespace {

using namespace std::chrono_literals;

// A disk that the test lets keep commits, holds up, or fails.
class Disk {
public:
    void Shut() { Become(State::Shut); }
    void Open() { Become(State::Open); }
    void Break() { Become(State::Broken); }

    // Runs on the storage's thread before each wait for the disk.
    void Pass() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return state != State::Shut; });
        if (state == State::Broken) {
            throw std::runtime_error("The disk broke.");
        }
    }

private:
    enum class State { Open, Shut, Broken };

    void Become(State next) {
        {
            const std::lock_guard lock(mutex);
            state = next;
        }
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    State state = State::Open;
};

// As the server runs the backend: on a file, with the disk waited for on the storage's thread.
Options WaitingApart(const std::filesystem::path& folder, Disk& disk) {
    Options options = QuickOptions(folder);
    options.skipDiskSync = false;
    options.syncApart = true;
    options.beforeDiskSync = [&disk] { disk.Pass(); };
    return options;
}

void SendBatch(Client& client, int id, const Json& writes) {
    client.wire->Send(BatchMessage(id, client.stream, ++client.seq, writes).dump());
}

bool HasMail(Client& client) {
    try {
        client.wire->Receive();
        return true;
    } catch (const std::out_of_range&) {
        return false;
    }
}

// The backend goes on with the next turn while the disk keeps the last one, and so may read what
// is not yet on disk; but nothing that tells of it goes out until it is.
TEST(DiskApart, NothingThatTellsOfACommitGoesOutBeforeItIsOnDisk) {
    using namespace std::chrono_literals;
    ScratchFolder folder;
    Disk disk;
    Backend backend(WaitingApart(folder.path, disk));
    Client me = Guest(backend);
    Client other = Guest(backend);
    const std::string mmr = "UserProfiles/" + me.Uid() + "/MMR";
    other.Listen(1, "value", mmr);
    other.TakeEvents();

    disk.Shut();
    backend.Together([&] { SendBatch(me, 1, Json::array({Put(mmr, 7)})); });
    backend.Together([&] {
        other.wire->Send(Json{{"id", 2}, {"op", "get"}, {"path", mmr}}.dump());
        SendBatch(me, 3, Json::array({Add(mmr, 1)}));
    });
    EXPECT_TRUE(backend.SendWhatIsOnDisk(20ms));
    EXPECT_FALSE(HasMail(me));
    EXPECT_FALSE(HasMail(other));

    disk.Open();
    EXPECT_FALSE(backend.SendWhatIsOnDisk(10s));
    EXPECT_EQ(Json::parse(me.wire->Receive()), R"({"id":1,"result":{"refused":[]}})"_json);
    EXPECT_EQ(Json::parse(me.wire->Receive()), R"({"id":3,"result":{"refused":[]}})"_json);
    EXPECT_EQ(Json::parse(other.wire->Receive()), R"({"listener":1,"value":7})"_json);
    EXPECT_EQ(Json::parse(other.wire->Receive()), R"({"id":2,"result":{"value":7}})"_json);
    EXPECT_EQ(Json::parse(other.wire->Receive()), R"({"listener":1,"value":8})"_json);
    EXPECT_EQ(me.Get(mmr), 8);
}

// Outside a turn an answer is given at once, so the write waits for the disk itself.
TEST(DiskApart, AWriteOutsideATurnReturnsOnceItIsOnDisk) {
    using namespace std::chrono_literals;
    ScratchFolder folder;
    Disk disk;
    Backend backend(WaitingApart(folder.path, disk));
    disk.Shut();
    auto written = std::async(std::launch::async, [&] { backend.Set("versions/a", 1); });
    EXPECT_EQ(written.wait_for(50ms), std::future_status::timeout);
    disk.Open();
    written.get();
    EXPECT_FALSE(backend.SendWhatIsOnDisk());
}

// Whether the turns since the last good wait are kept is unknown: none is answered, the backend
// takes no more, and the client sends its batches again to a backend started anew, which applies
// each once.
TEST(DiskApart, AFailedWaitForTheDiskFailsEveryTurnBuiltOnIt) {
    using namespace std::chrono_literals;
    ScratchFolder folder;
    Disk disk;
    auto backend = std::make_unique<Backend>(WaitingApart(folder.path, disk));
    auto me = std::make_unique<Client>(Guest(*backend));
    const std::string n = me->Own("n");
    disk.Shut();
    backend->Together([&] { SendBatch(*me, 1, Json::array({Add(n, 1)})); });
    backend->Together([&] {
        me->wire->Send(Json{{"id", 2}, {"op", "get"}, {"path", n}}.dump());
        SendBatch(*me, 3, Json::array({Add(n, 1)}));
    });
    disk.Break();
    EXPECT_FALSE(backend->SendWhatIsOnDisk(10s));
    EXPECT_FALSE(HasMail(*me));
    EXPECT_FALSE(backend->IsAvailable());
    EXPECT_THROW(backend->Reconnect(), Error);

    const Json grant = me->grant;
    const std::string stream = me->stream;
    me = nullptr;
    backend = nullptr;
    backend = std::make_unique<Backend>(QuickOptions(folder.path));
    Client again(ConnectInProcess(*backend));
    again.Call("refresh", grant);
    again.stream = stream;
    EXPECT_EQ(again.Write(Json::array({Add(n, 1)})), R"({"refused":[]})"_json);
    EXPECT_EQ(again.Write(Json::array({Add(n, 1)})), R"({"refused":[]})"_json);
    const Json value = again.Get(n);
    // The first turn did reach the file, or it did not and was applied when sent again.
    EXPECT_EQ(value, 2);
}

// A session of another process that holds up the commit made apart until it lets go: on SQLite by
// taking SQLite's own lock, on PostgreSQL by keeping the leaves from being written.
class CommitHolder {
public:
    explicit CommitHolder(const std::filesystem::path& file)
        : onFile(std::make_unique<SqliteConnection>(file.string())) {
        onFile->Run("BEGIN IMMEDIATE");
    }
    explicit CommitHolder(const PostgresCluster& cluster)
        : onServer(std::make_unique<PostgresConnection>(cluster.Url())) {
        onServer->Open();
        onServer->RunScript("BEGIN; LOCK TABLE leaves IN EXCLUSIVE MODE");
    }

    void LetGo() {
        if (onFile) {
            onFile->Run("ROLLBACK");
        } else {
            onServer->RunScript("ROLLBACK");
        }
    }

private:
    std::unique_ptr<SqliteConnection> onFile;
    std::unique_ptr<PostgresConnection> onServer;
};

// Everything that reads leaves and records, as one value to compare.
Json ReadAll(Database& database) {
    Json all;
    all["tree"] = database.Get(Path(""));
    for (const char* path : {"p", "p/b", "p/e", "q", "p/list/k2", "p/list/k0"}) {
        all["leaf"][path] = database.Leaf(Path(path));
        all["exists"][path] = database.Exists(Path(path));
    }
    all["keys"] = database.Keys(Path("p/list"));
    all["lastKeys"] = database.Keys(Path("p/list"), {.limit = 2, .fromEnd = true});
    all["firstKeys"] = database.Keys(Path("p"), {.limit = 2});
    for (const char* key : {"r1", "r2", "r3"}) {
        all["records"][key] = database.Record(key);
    }
    return all;
}

// While a transaction is being committed, reading goes through its writes to what was there before:
// a leaf given a new value, one that became a parent, removed and new children, a subtree in place
// of a leaf, and records removed, replaced and added.
class CommitApartOn : public testing::TestWithParam<std::string> {
protected:
    bool IsPostgres() const { return GetParam() == "Postgres"; }

    ScratchFolder folder;
    std::unique_ptr<PostgresCluster> cluster =
        IsPostgres() ? std::make_unique<PostgresCluster>() : nullptr;
    std::filesystem::path file = folder.path / "backend.sqlite";
};

INSTANTIATE_TEST_SUITE_P(, CommitApartOn, testing::Values("Sqlite", "Postgres"),
                         [](const auto& info) { return info.param; });

TEST_P(CommitApartOn, ReadsGoThroughWhatIsBeingCommitted) {
    Database database(IsPostgres() ? OpenPostgresStorage(cluster->Url(), false, true)
                                   : OpenSqliteStorage(file, true, false, {.apart = true}),
                      [] { return 1; });
    database.Set(Path("p"),
                 R"({"a":1,"b":{"c":2,"d":3},"e":4,"list":{"k1":1,"k2":2,"k3":3}})"_json);
    database.Set(Path("q"), 5);
    database.SetRecord("r1", 1);
    database.SetRecord("r2", 2);

    CommitHolder holder = IsPostgres() ? CommitHolder(*cluster) : CommitHolder(file);
    database.WaitForDisk(false);
    database.Atomically([&] {
        database.Set(Path("p/b/c"), 7);
        database.Set(Path("p/e/f"), 8);
        database.Set(Path("p/list/k2"), nullptr);
        database.Set(Path("p/list/k0"), 0);
        database.Set(Path("p/list/k9"), 9);
        database.Set(Path("q"), R"({"z":1})"_json);
        database.SetRecord("r1", nullptr);
        database.SetRecord("r2", 3);
        database.SetRecord("r3", 4);
    });
    const std::uint64_t made = database.CommitsMade();
    EXPECT_EQ(database.CommitsOnDisk(20ms), made - 1);
    const Json whileCommitting = ReadAll(database);
    holder.LetGo();
    EXPECT_EQ(database.CommitsOnDisk(10s), made);
    const Json committed = ReadAll(database);

    EXPECT_EQ(whileCommitting, committed);
    EXPECT_EQ(committed["tree"], R"({"p":{"a":1,"b":{"c":7,"d":3},"e":{"f":8},
        "list":{"k0":0,"k1":1,"k3":3,"k9":9}},"q":{"z":1}})"_json);
    EXPECT_EQ(committed["lastKeys"], R"(["k3","k9"])"_json);
    EXPECT_EQ(committed["records"], R"({"r1":null,"r2":3,"r3":4})"_json);
}

// Another process may write between the server's turns, never between a turn's reads and its
// commit: the server holds the writers' lock until what it read is committed, and then lets go.
TEST_P(CommitApartOn, AnOperatorWritesOnlyBetweenTurns) {
    Disk disk;
    Options served = WaitingApart(folder.path, disk);
    Options operators = QuickOptions(folder.path);
    served.databaseUrl = operators.databaseUrl = IsPostgres() ? cluster->Url() : "";
    Backend backend(served);
    Client me = Guest(backend);
    const std::string n = me.Own("n");
    // Whether another process could take the writers' lock now.
    const auto othersMayWrite = [&] {
        if (IsPostgres()) {
            PostgresConnection probe(cluster->Url());
            probe.Open();
            bool taken = false;
            probe.Run("SELECT pg_try_advisory_lock(8470)", {},
                      [&](std::string_view got, std::string_view) { taken = got == "\x01"; });
            return taken;
        }
        const int lock = open((file.string() + "-writer").c_str(), O_RDWR | O_CLOEXEC);
        const bool taken = flock(lock, LOCK_EX | LOCK_NB) == 0;
        close(lock);
        return taken;
    };
    // Should the lock be held when it ought not be, or the reverse: who holds it.
    const auto holders = [&] {
        std::string sessions;
        if (IsPostgres()) {
            PostgresConnection probe(cluster->Url());
            probe.Open();
            probe.Run(
                "SELECT format('The writers'' lock on the server of %s is held by %s.',"
                " current_setting('data_directory'), coalesce(string_agg(format("
                "E'\\nsession %s from port %s, since %s, %s, last running: %s',"
                " l.pid, a.client_port, a.backend_start, a.state, a.query), ''), 'nobody'))"
                " FROM pg_locks l LEFT JOIN pg_stat_activity a USING (pid)"
                " WHERE l.locktype = 'advisory' AND l.objid = 8470 AND l.granted",
                {}, [&](std::string_view got, std::string_view) { sessions = got; });
        }
        return sessions;
    };

    auto holder =
        std::make_unique<CommitHolder>(IsPostgres() ? CommitHolder(*cluster) : CommitHolder(file));
    backend.Together([&] { SendBatch(me, 1, Json::array({Add(n, 1)})); });
    EXPECT_FALSE(othersMayWrite()) << holders();
    holder->LetGo();
    EXPECT_FALSE(backend.SendWhatIsOnDisk(10s));
    backend.PassOnForeignChanges();
    EXPECT_TRUE(othersMayWrite()) << holders();

    Backend operatorsBackend(operators);
    operatorsBackend.Atomically(
        [&] { operatorsBackend.Set(n, operatorsBackend.Get(n).get<int>() + 10); });
    backend.PassOnForeignChanges();
    backend.Together([&] { SendBatch(me, 2, Json::array({Add(n, 1)})); });
    EXPECT_FALSE(backend.SendWhatIsOnDisk(10s));
    for (const int id : {1, 2}) {
        EXPECT_EQ(Json::parse(me.wire->Receive())["id"], id);
    }
    EXPECT_EQ(me.Get(n), 12);
}

// A commit made apart that fails may have been read by the turns after it, so none of them is
// answered and the backend takes no more until it is reconnected. Commits then wait for themselves
// for a while, so that the batch at fault, sent again, fails alone.
TEST(CommitApart, AFailedCommitFailsTheTurnsAfterItAndThenTheCulpritAlone) {
    ScratchFolder folder;
    Disk disk;
    Backend backend(WaitingApart(folder.path, disk));
    Client me = Guest(backend);
    Client other = Guest(backend);
    const Json large = Json::array({Put(me.Own("large"), std::string(1'000'000, 'x'))});
    const Json small = Json::array({Add(other.Own("n"), 1)});
    const auto sendBoth = [&] {
        backend.Together([&] {
            SendBatch(me, 1, large);
            SendBatch(other, 2, small);
        });
    };

    FullDisk full;
    full.Fill();
    sendBoth();
    EXPECT_FALSE(backend.SendWhatIsOnDisk(10s));
    const bool wasAvailable = backend.IsAvailable();
    backend.Reconnect();
    me.seq = other.seq = 0;
    sendBoth();
    EXPECT_FALSE(backend.SendWhatIsOnDisk(10s));
    full.Free();

    EXPECT_FALSE(wasAvailable);
    EXPECT_THAT(me.wire->Receive(), testing::HasSubstr("unavailable"));
    EXPECT_EQ(Json::parse(other.wire->Receive()), R"({"id":2,"result":{"refused":[]}})"_json);
    EXPECT_FALSE(HasMail(me));
    EXPECT_FALSE(HasMail(other));
    EXPECT_EQ(other.Get(other.Own("n")), 1);
}

// A batch that can never be kept, larger than the disk's room while the others' fit, is sent again
// less and less often, as a game sends it, long after the commit apart that first failed it. Only
// that first failure loses the database, which lets every player go; each later one fails that
// batch alone, and the other player's batches of the same turns are kept.
TEST(CommitApart, ABatchThatCannotBeKeptFailsAloneForAsLongAsItIsSentAgain) {
    ScratchFolder folder;
    Disk disk;
    std::int64_t now = 1'000'000'000;
    Options options = WaitingApart(folder.path, disk);
    options.clock = [&now] { return now; };
    Backend backend(options);
    Client me = Guest(backend);
    Client other = Guest(backend);
    const Json large = Json::array({Put(me.Own("large"), std::string(1'000'000, 'x'))});
    const Json small = Json::array({Add(other.Own("n"), 1)});
    const auto nextAnswer = [](Client& client) { return HasMail(client) ? "answered" : "nothing"; };

    FullDisk full;
    full.Fill();
    int timesLetGo = 0;
    int otherAnswered = 0;
    int id = 0;
    for (const std::int64_t seconds : {0, 5, 10, 20, 40, 60, 60, 60, 60}) {
        now += seconds * 1000;
        if (seconds > 0) {
            me.Call("hello");
        }
        me.seq = 0;
        backend.Together([&] {
            SendBatch(me, ++id, large);
            SendBatch(other, ++id, small);
        });
        EXPECT_FALSE(backend.SendWhatIsOnDisk(10s));
        if (!backend.IsAvailable()) {
            // As the server does.
            ++timesLetGo;
            backend.Reconnect();
            continue;
        }
        EXPECT_THAT(me.wire->Receive(), testing::HasSubstr("unavailable"));
        otherAnswered += nextAnswer(other) == std::string("answered");
    }
    full.Free();

    EXPECT_EQ(timesLetGo, 1);
    EXPECT_EQ(otherAnswered, 8);
    EXPECT_EQ(other.Get(other.Own("n")), 8);
    EXPECT_EQ(backend.Get(me.Own("large")), Json());
}

// The database is found lost while a commit is being made apart, which then fails as the backend
// reconnects: what waited for that commit is never sent, and holds up nothing sent after it. For a
// while commits then wait for themselves, and one that loses its session fails the store, as a
// commit apart does, rather than its batches alone.
TEST(CommitApart, ACommitLostWithTheDatabaseIsNeverAnsweredNorHoldsUpWhatFollows) {
    ScratchFolder folder;
    PostgresCluster cluster;
    Options options = QuickOptions(folder.path);
    options.databaseUrl = cluster.Url();
    options.syncApart = true;
    // So that the crash keeps what was committed before it.
    options.skipDiskSync = false;
    Backend backend(options);
    Client me = Guest(backend);
    const std::string n = me.Own("n");
    auto holder = std::make_unique<CommitHolder>(cluster);
    backend.Together([&] { SendBatch(me, 1, Json::array({Add(n, 1)})); });
    EXPECT_TRUE(backend.SendWhatIsOnDisk(20ms));

    cluster.Crash();
    holder = nullptr;
    EXPECT_THROW(backend.Reconnect(), Error);
    cluster.Start();
    backend.Reconnect();
    ASSERT_FALSE(backend.SendWhatIsOnDisk(10ms));

    Client again(ConnectInProcess(backend));
    again.Call("refresh", me.grant);
    again.stream = me.stream;
    EXPECT_EQ(again.Write(Json::array({Add(n, 1)})), R"({"refused":[]})"_json);
    EXPECT_FALSE(backend.SendWhatIsOnDisk(10s));
    EXPECT_FALSE(HasMail(me));
    EXPECT_EQ(again.Get(n), 1);

    holder = std::make_unique<CommitHolder>(cluster);
    auto turn = std::async(std::launch::async, [&] {
        backend.Together([&] { SendBatch(again, 3, Json::array({Add(n, 1)})); });
    });
    // Should the test end early, the database goes first: the turn's commit then fails rather than
    // wait on the holder for ever, and so does not keep the turn's end from being waited for.
    struct CrashFirst {
        ~CrashFirst() { cluster.Crash(); }
        PostgresCluster& cluster;
    } crashFirst{cluster};
    PostgresConnection probe(cluster.Url());
    probe.Open();
    constexpr auto PATIENCE = 30s;
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    for (bool isWaiting = false; !isWaiting; std::this_thread::sleep_for(10ms)) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::string sessions;
            probe.Run(
                "SELECT string_agg(format(E'\\n%s %s, waiting for %s: %s', pid, state,"
                " coalesce(wait_event, 'nothing'), query), '')"
                " FROM pg_stat_activity WHERE backend_type = 'client backend'",
                {}, [&](std::string_view got, std::string_view) { sessions = got; });
            FAIL() << "Batch 3's commit did not wait for the holder's lock on the leaves within "
                   << PATIENCE.count() << " s. The sessions:" << sessions;
        }
        probe.Run("SELECT count(*) FROM pg_locks WHERE NOT granted", {},
                  [&](std::string_view count, std::string_view) {
                      isWaiting = FromPostgresInteger(count) > 0;
                  });
    }
    cluster.Crash();
    turn.get();
    EXPECT_FALSE(backend.IsAvailable());
}

}  // namespace
}  // namespace backend::test
