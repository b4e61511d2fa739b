// Several server processes on one PostgreSQL database, and what befalls them.
#include "backend/storage/postgres_connection.h"
#include "backend/support/failing_store.h"
#include "backend/support/log_capture.h"
#include "backend/support/server_process.h"
#include "backend/support/test_backend.h"
#include "backend/tree/path.h"
#include "support/postgres_cluster.h"
#include "support/unused_port.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <deque>
#include <future>
#include <list>
#include <regex>
#include <thread>

namespace backend::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* PROGRESS = "ClubMissions/7/0/missionProgress";

constexpr auto PATIENCE = 60s;

void WaitUntil(const std::function<bool()>& condition, std::string_view what) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error(
                fmt::format("Waited {} s in vain for {}.", PATIENCE.count(), what));
        }
        std::this_thread::sleep_for(5ms);
    }
}

// A club member who keeps counting, for the club and for themselves, and treats a broken connection
// as the game does: connects again, listens again and sends the unanswered batch again. A server
// that keeps the connection and never answers is no broken connection: the member gives up.
class Counter {
public:
    Counter(Client signedIn, int port) : client(std::move(signedIn)), port(port) {
        client.Listen(1, "value", PROGRESS);
    }

    // On a thread of its own, until it is asked to stop or gives up.
    void Count(const std::stop_token& stop) {
        try {
            while (!stop.stop_requested()) {
                CountOnce();
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << "A writer gave up after " << acknowledged
                          << " writes: " << error.what();
            hasGivenUp = true;
        }
    }

    void CountOnce() {
        const Json writes = {{{"path", PROGRESS}, {"add", 1}},
                             {{"path", client.Own("count")}, {"add", 1}}};
        Persist([&] {
            client.seq = acknowledged;
            EXPECT_EQ(client.Write(writes), R"({"refused":[]})"_json);
        });
        ++acknowledged;
    }

    Json LastHeard() {
        Persist([&] {
            for (const Json& event : client.TakeEvents()) {
                heard = event.at("value");
            }
        });
        return heard;
    }

    Client client;
    std::atomic<int> acknowledged = 0;
    std::atomic<bool> hasGivenUp = false;
    int reconnections = 0;

private:
    void Persist(const std::function<void()>& attempt) {
        bool isBroken = false;
        WaitUntil(
            [&] {
                try {
                    if (isBroken) {
                        client.wire = ConnectToPort(port);
                        client.Call("refresh", client.grant);
                        client.Listen(1, "value", PROGRESS);
                        ++reconnections;
                    }
                    attempt();
                    return true;
                } catch (const std::runtime_error&) {
                    isBroken = true;
                    return false;
                }
            },
            "a server to take the writer back");
    }

    int port;
    Json heard;
};

class Hosting : public testing::Test {
protected:
    // One that is killed starts again on its port, which nobody else should be given meanwhile.
    std::unique_ptr<ServerProcess> Serve(int port = UnusedPort()) {
        return std::make_unique<ServerProcess>(folder.path, "--database " + cluster.Url(), port);
    }

    Options Shared() {
        Options options = QuickOptions();
        options.databaseUrl = cluster.Url();
        return options;
    }

    Client Member(const ServerProcess& server) {
        Client client(server.Connect());
        Backend(Shared()).Set("ClubMembers/7/" + client.SignInAsGuest().Uid(), 3);
        return client;
    }

    ScratchFolder folder;
    PostgresCluster cluster;
};

TEST_F(Hosting, WritersRideOutAKilledServerAndACrashedDatabase) {
    std::array servers = {Serve(), Serve()};
    std::list<Counter> counters;
    for (int i = 0; i < 6; ++i) {
        counters.emplace_back(Member(*servers[i % 2]), servers[i % 2]->Port());
    }
    // Should the test fail, they are all told to stop before the first is waited for.
    struct Writers {
        ~Writers() {
            for (std::jthread& thread : threads) {
                thread.request_stop();
            }
        }
        std::list<std::jthread> threads;
    } writers;
    for (Counter& counter : counters) {
        writers.threads.emplace_back([&counter](std::stop_token stop) { counter.Count(stop); });
    }
    const auto letAllCount = [&](std::string_view after) {
        int writer = 0;
        for (const Counter& counter : counters) {
            WaitUntil(
                [&, goal = counter.acknowledged + 5] {
                    if (counter.hasGivenUp) {
                        throw std::runtime_error(
                            fmt::format("Writer {} gave up {}, as told above.", writer, after));
                    }
                    return counter.acknowledged >= goal;
                },
                fmt::format("writer {} to count five more {}", writer, after));
            ++writer;
        }
    };

    letAllCount("at first");
    for (auto& server : servers) {
        server->Stop(SIGKILL);
        server = Serve(server->Port());
        letAllCount("after a server was killed and started again");
        cluster.Crash();
        WaitUntil(
            [&] {
                return server->Exchange("GET /health HTTP/1.1\r\n\r\n").starts_with("HTTP/1.1 503");
            },
            "the server to find the database gone");
        cluster.Start();
        letAllCount("after the database crashed and started again");
    }
    writers.threads.clear();

    Backend truth(Shared());
    int total = 0;
    for (const Counter& counter : counters) {
        EXPECT_EQ(truth.Get(counter.client.Own("count")), counter.acknowledged.load());
        EXPECT_GE(counter.reconnections, 3);
        total += counter.acknowledged;
    }
    EXPECT_EQ(truth.Get(PROGRESS), total);
    for (Counter& counter : counters) {
        WaitUntil([&] { return counter.LastHeard() == total; }, "every writer to hear the total");
    }
}

// A player's game as it keeps its writes: each batch waits, in order, until it is answered with a
// result. One answered `unavailable` lets the session go as a lost line does, and the next session
// sends all that wait again, unchanged and in order. A server that does not take it back yet, as
// while it reconnects to the database, is tried again at the next attempt.
class PatientWriter {
public:
    PatientWriter(Client signedIn, int port) : client(std::move(signedIn)), port(port) {}

    // Sends all that waits and `fresh` new batches, on a new session if the last one was let go,
    // and reads their answers.
    void Attempt(int fresh) {
        if (isLost) {
            try {
                client.wire = ConnectToPort(port);
                client.Call("refresh", client.grant);
            } catch (const std::runtime_error&) {
                return;
            }
            isLost = false;
            for (const Json& batch : waiting) {
                client.wire->Send(batch.dump());
            }
            unread = waiting.size();
        }
        Send(fresh);
        ReadAnswers();
    }

    // Sends new batches on the session as it is, whether or not it has been let go.
    void Send(int count) {
        for (int i = 0; i < count; ++i) {
            ++client.seq;
            waiting.push_back(BatchMessage(
                client.seq, client.stream, client.seq,
                Json::array({Put(client.Own("last"), client.seq), Add(client.Own("count"), 1)})));
            client.wire->Send(waiting.back().dump());
            ++unread;
        }
    }

    void ReadAnswers() {
        try {
            for (; unread > 0; --unread) {
                const Json answer = Json::parse(client.wire->Receive());
                if (answer.contains("result")) {
                    EXPECT_EQ(answer.at("result"), R"({"refused":[]})"_json);
                    std::erase_if(waiting,
                                  [&](const Json& batch) { return batch["id"] == answer["id"]; });
                } else if (answer["error"]["code"] == "unavailable") {
                    ++refusals;
                    isLost = true;
                } else {
                    ADD_FAILURE() << "A batch was refused: " << answer;
                }
            }
        } catch (const std::runtime_error&) {
            isLost = true;
        }
    }

    Client client;
    std::deque<Json> waiting;
    int refusals = 0;

private:
    int port;
    bool isLost = false;
    std::size_t unread = 0;
};

// The database fails every commit for a while, with its sessions and the server's left open. The
// server refuses the player's batches meanwhile, and tells its operator so, once; then each is
// applied, once and in order, even the one that was on its way as the fault ended.
TEST_F(Hosting, BatchesThatTheDatabaseRefusedAreAllAppliedOnceInOrderWhenItTakesWritesAgain) {
    constexpr int REFUSALS = 10;
    const auto server = Serve();
    const auto health = [&] { return server->Exchange("GET /health HTTP/1.1\r\n\r\n"); };
    Client signedIn(server->Connect());
    signedIn.SignInAsGuest();
    PatientWriter writer(std::move(signedIn), server->Port());
    FailingCommits commits(cluster.Url());
    writer.Attempt(3);
    ASSERT_TRUE(writer.waiting.empty());

    commits.Start();
    WaitUntil(
        [&] {
            writer.Attempt(1);
            return writer.refusals >= REFUSALS;
        },
        "the server to refuse batches");
    EXPECT_THAT(health(), StartsWith("HTTP/1.1 503"));
    commits.Stop();
    writer.Send(1);
    writer.ReadAnswers();
    WaitUntil(
        [&] {
            writer.Attempt(0);
            return writer.waiting.empty();
        },
        "every batch to be applied");
    WaitUntil([&] { return health().starts_with("HTTP/1.1 200"); }, "the server to be healthy");

    const int sent = writer.client.seq;
    EXPECT_EQ(writer.client.Get(writer.client.Own("count")), sent);
    const std::vector<std::string> history =
        commits.History(Path(writer.client.Own("last")).Code());
    std::vector<int> order;
    for (const std::string& value : history) {
        order.push_back(std::stoi(value));
    }
    // A commit keeps the last of the batches that share it.
    EXPECT_TRUE(std::ranges::adjacent_find(order, std::greater_equal<>()) == order.end() &&
                !order.empty() && order.back() == sent)
        << testing::PrintToString(order);
    const std::string log = server->Wrote();
    EXPECT_EQ(LinesWith(log, "The database refuses writes"), 1) << log;
    EXPECT_EQ(LinesWith(log, "The database takes writes again"), 1) << log;
    EXPECT_EQ(LinesWith(log, "A request failed"), 0) << log;
}

TEST_F(Hosting, PlayersOnTwoProcessesShareOneWorld) {
    const std::array servers = {Serve(), Serve()};
    Client ann = Member(*servers[0]);
    Client bob = Member(*servers[1]);

    for (int round = 0; round < 30; ++round) {
        const std::string name = "TakenUsernames/name" + std::to_string(round) + "/firebaseId";
        auto annsTry = std::async(std::launch::async, [&] { return ann.Set(name, ann.Uid()); });
        const bool bobWon = bob.Set(name, bob.Uid()) == "ok";
        ASSERT_EQ(annsTry.get(), bobWon ? "denied" : "ok");
        ASSERT_EQ(ann.Get(name), bobWon ? bob.Uid() : ann.Uid());
    }

    bob.Listen(1, "childAdded", bob.Own("mail"));
    const Json gift = {{"playerId", ann.Uid()}};
    ann.Set("ClubShopPurchases/7/gift", gift);
    EXPECT_EQ(Json::parse(bob.wire->Receive()).at("value"), gift);
    bob.Set(bob.Own("mail/gift"), nullptr);
    ann.wire = servers[1]->Connect();
    ann.Call("refresh", ann.grant);
    --ann.seq;
    EXPECT_EQ(ann.Set("ClubShopPurchases/7/gift", gift), "ok");
    EXPECT_EQ(bob.Get(bob.Own("mail")), nullptr);

    Client bobsPhone(servers[0]->Connect());
    bobsPhone.Call("refresh", bob.grant);
    bobsPhone.Call("signOut");
    EXPECT_EQ(bob.Get(bob.Own("")), "unauthenticated");
}

TEST_F(Hosting, OfProcessesThatStartTogetherOneRunsAJobAndAllHearIt) {
    Options options = Shared();
    // It changes more than a notification can name.
    options.jobs = {{"count", 1'000'000, [](Backend& backend) {
                         const Json runs = backend.Get("versions/runs");
                         std::this_thread::sleep_for(100ms);
                         for (int i = 0; i < 3000; ++i) {
                             backend.Set("UserProfiles/" + std::to_string(i) + "/globalRank", i);
                         }
                         backend.Set("versions/runs", runs.is_null() ? 1 : runs.get<int>() + 1);
                     }}};
    std::vector<std::future<std::unique_ptr<Backend>>> starts;
    for (int i = 0; i < 3; ++i) {
        starts.push_back(
            std::async(std::launch::async, [&] { return std::make_unique<Backend>(options); }));
    }
    Backend bystander(Shared());
    Client listener = Guest(bystander);
    listener.Listen(1, "value", "UserProfiles/2999/globalRank");
    listener.TakeEvents();
    {
        std::list<std::jthread> ticks;
        for (auto& start : starts) {
            ticks.emplace_back([backend = start.get()] { backend->Tick(); });
        }
    }
    EXPECT_EQ(bystander.Get("versions/runs"), 1);
    WaitUntil(
        [&] {
            bystander.Tick();
            return listener.TakeEvents() == R"([{"listener":1,"value":2999}])"_json;
        },
        "the bystander to hear the job");
}

TEST_F(Hosting, ANewerSchemaIsRefusedAndNoComplaintShowsThePassword) {
    const auto get = [&](const std::string& url) {
        return RunServerCommand(folder.path, "--database '" + url + "' db get a").output;
    };
    EXPECT_EQ(get(cluster.Url()), "null\n");
    PostgresConnection connection(cluster.Url());
    connection.Open();
    connection.RunScript("INSERT INTO upgrades SELECT max(version) + 1 FROM upgrades");
    EXPECT_THAT(get(cluster.Url()), HasSubstr("newer server"));

    for (const char* url : {"postgresql://a:hunter2@127.0.0.1:1/b", "postgresql://a:hunter2@[/b"}) {
        EXPECT_THAT(get(url), StartsWith("torchtown-server: The database"));
        EXPECT_THAT(get(url), testing::Not(HasSubstr("hunter2")));
    }
}

// Test programs run side by side, each with servers of its own. One that finds its port taken when
// it starts moves on, and when it starts again waits for that port, rather than take the server
// that answers there for its own; nor does its password open another.
TEST(TestDatabase, IsItsOwnWhenAnotherHasTakenItsPort) {
    PostgresCluster first;
    PostgresCluster second(false, first.Port());
    EXPECT_NE(second.Port(), first.Port());
    PostgresConnection onSecond(second.Url());
    onSecond.Open();
    onSecond.RunScript("CREATE TABLE seconds ()");
    const auto hasTable = [](const std::string& url) {
        PostgresConnection connection(url);
        connection.Open();
        bool has = false;
        connection.Run("SELECT to_regclass('seconds') IS NOT NULL", {},
                       [&](std::string_view got, std::string_view) { has = got == "\x01"; });
        return has;
    };
    EXPECT_FALSE(hasTable(first.Url()));
    std::string straying = second.Url();
    const std::string port = ":" + std::to_string(second.Port()) + "/";
    straying.replace(straying.find(port), port.size(), ":" + std::to_string(first.Port()) + "/");
    EXPECT_THROW(PostgresConnection(straying).Open(), Error);

    const int itsPort = second.Port();
    const std::string itsUrl = second.Url();
    const auto startWhileTaken = [&](const std::function<void()>& letGo) {
        const auto released = std::async(std::launch::async, [&] {
            std::this_thread::sleep_for(500ms);
            letGo();
        });
        const auto startedAt = std::chrono::steady_clock::now();
        // The server ends with the thread that started it, so this one does.
        second.Start();
        EXPECT_GE(std::chrono::steady_clock::now() - startedAt, 500ms);
        EXPECT_EQ(second.Port(), itsPort);
        EXPECT_TRUE(hasTable(itsUrl));
    };
    second.Crash();
    const int holder = ListenOn(itsPort);
    startWhileTaken([&] { close(holder); });

    // Another server that its password opens: only the process tells them apart.
    second.Crash();
    PostgresCluster third(false, itsPort);
    ASSERT_EQ(third.Port(), itsPort);
    PostgresConnection onThird(third.Url());
    onThird.Open();
    onThird.RunScript(fmt::format("ALTER ROLE torchtown PASSWORD '{}'", second.Password()).c_str());
    onThird.Close();
    startWhileTaken([&] { third.Crash(); });
}

// One that fails while it is being made takes its files with it.
TEST(TestDatabase, LeavesNothingBehindWhenItCannotStart) {
    try {
        PostgresCluster cluster(false, 70'000);
        ADD_FAILURE() << "It started on port 70000.";
    } catch (const std::runtime_error& error) {
        const std::string what = error.what();
        std::smatch folder;
        ASSERT_TRUE(std::regex_search(what, folder, std::regex("files in (/tmp/[\\w-]+)"))) << what;
        EXPECT_FALSE(std::filesystem::exists(folder[1].str())) << what;
    }
}

TEST(DatabaseAddress, APasswordCrossesANetworkOnlyToAServerThatProvesItsName) {
    unsetenv("PGSSLMODE");
    unsetenv("PGHOST");
    unsetenv("PGHOSTADDR");
    const std::pair<const char*, const char*> cases[] = {
        {"postgresql://a:pw@127.0.0.1:5432/b", ""},
        {"postgresql://a:pw@127.8.9.10/b", ""},
        {"postgresql://a:pw@localhost/b", ""},
        {"postgresql://a:pw@[::1]:5432/b", ""},
        {"postgresql:///b", ""},
        {"postgresql://%2Fvar%2Frun%2Fpostgresql/b", ""},
        {"postgresql://a:pw@db.example.org/b", "verify-full"},
        {"postgresql://a:pw@192.0.2.7/b", "verify-full"},
        {"postgresql://a:pw@[2001:db8::1]/b", "verify-full"},
        {"postgresql://a:pw@localhost,db.example.org/b", "verify-full"},
        {"postgresql://a:pw@localhost/b?hostaddr=192.0.2.7", "verify-full"},
        {"postgresql://a:pw@db.example.org/b?hostaddr=127.0.0.1", ""},
        // The operator's own choice stands.
        {"postgresql://a:pw@db.example.org/b?sslmode=require", ""},
    };
    for (const auto& [url, mode] : cases) {
        EXPECT_EQ(PostgresTlsMode(url), mode) << url;
    }
    setenv("PGHOST", "db.example.org", 1);
    EXPECT_EQ(PostgresTlsMode("postgresql:///b"), "verify-full");
    setenv("PGSSLMODE", "verify-ca", 1);
    EXPECT_EQ(PostgresTlsMode("postgresql:///b"), "");
    unsetenv("PGSSLMODE");
    unsetenv("PGHOST");
}

}  // namespace
}  // namespace backend::test
