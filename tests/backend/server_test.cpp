#include "backend/support/log_capture.h"
#include "backend/support/server_process.h"
#include "backend/support/test_backend.h"
#include "support/unused_port.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <future>

namespace backend::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Two writes that must never be parted.
std::string Purchase(const Client& client, int seq) {
    const Json writes = {{{"path", client.Own("items")}, {"add", 1}},
                         {{"path", client.Own("cash")}, {"add", -10}}};
    return BatchMessage(seq, client.stream, seq, writes).dump();
}

TEST(Server, BeingKilledLosesNoAcknowledgedWriteAndRepeatsNone) {
    constexpr int ROUNDS = 5;
    constexpr int IN_FLIGHT = 40;
    ScratchFolder folder;
    auto server = std::make_unique<ServerProcess>(folder.path);
    Client client(server->Connect());
    client.SignInAsGuest();

    int acknowledged = 0;
    int sent = 0;
    for (int round = 1; round <= ROUNDS; ++round) {
        sent = acknowledged + IN_FLIGHT;
        for (int seq = acknowledged + 1; seq <= sent; ++seq) {
            client.wire->Send(Purchase(client, seq));
        }
        for (int i = 0; i < round * 3; ++i) {
            const Json answer = Json::parse(client.wire->Receive());
            ASSERT_TRUE(answer.contains("result"));
            acknowledged = answer.at("id");
        }
        server->Stop(SIGKILL);

        server = std::make_unique<ServerProcess>(folder.path);
        client.wire = server->Connect();
        client.Call("refresh", client.grant);
        const int items = client.Get(client.Own("items"));
        EXPECT_GE(items, acknowledged);
        EXPECT_EQ(client.Get(client.Own("cash")), -10 * items);
    }
    for (int seq = acknowledged + 1; seq <= sent; ++seq) {
        client.CallRaw(Purchase(client, seq));
    }
    EXPECT_EQ(client.Get(client.Own("items")), sent);
}

// A server that is to start on a port that another program holds for a while waits for it; one that
// cannot start says why.
TEST(Server, WaitsForItsPortAndSaysWhyItCannotStart) {
    ScratchFolder folder;
    EXPECT_THAT([&] { ServerProcess(folder.path, "--rate 0"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("--rate")));

    const int port = UnusedPort();
    const int holder = ListenOn(port);
    int timesTaken = 0;
    ServerProcess server(folder.path, "", port, [&] {
        if (++timesTaken == 2) {
            close(holder);
        }
    });
    EXPECT_EQ(timesTaken, 2);
    EXPECT_EQ(server.Port(), port);
    Client client(server.Connect());
    EXPECT_FALSE(client.SignInAsGuest().Uid().empty());
}

TEST(Server, AnswersHttpOutlivesAbuseAndStopsCleanly) {
    ScratchFolder folder;
    ServerProcess server(folder.path);
    Client client(server.Connect());
    client.SignInAsGuest().Listen(1, "value", "versions");

    EXPECT_THAT(server.Exchange("\x16\x03garbage\r\n\r\n"), StartsWith("HTTP/1.1 400"));
    EXPECT_THAT(server.Exchange("GET /getClubs HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 401"));
    Client flooder(server.Connect());
    EXPECT_ANY_THROW(flooder.CallRaw(std::string(3 * MAX_MESSAGE_BYTES, ' ')));

    const std::string token = client.grant.at("idToken");
    EXPECT_THAT(
        server.Exchange("GET /getClubs? HTTP/1.1\r\nAuthorization: Bearer " + token + "\r\n\r\n"),
        EndsWith("\r\n\r\n[]"));
    EXPECT_THAT(server.Exchange("GET /health HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 200"));

    auto status = std::async(std::launch::async, [&] { return server.Stop(SIGTERM); });
    EXPECT_THAT([&] { client.wire->Receive(); },
                testing::ThrowsMessage<std::exception>(HasSubstr("gracefully closed")));
    EXPECT_EQ(status.get(), 0);
}

// Another program keeps the writers' lock, so that the server can neither write nor wait for it
// long. Its health is answered at once all the while, even while a turn waits for the lock, and
// says so from the first refusal until a write of its own goes through again, with nobody else
// writing.
TEST(Server, IsUnhealthyWhileItCannotWriteAndWellAgainByItself) {
    ScratchFolder folder;
    ServerProcess server(folder.path);
    const auto health = [&] {
        const auto start = std::chrono::steady_clock::now();
        std::string answer = server.Exchange("GET /health HTTP/1.1\r\n\r\n");
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took.count(), 1.0) << answer;
        return answer;
    };
    Client client(server.Connect());
    client.SignInAsGuest();
    const int lock = open((folder.path / "backend.sqlite-writer").c_str(), O_RDWR);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    auto write = std::async(std::launch::async,
                            [&] { return client.Write(Json::array({Add(client.Own("n"), 1)})); });
    // Nothing has been refused while the first wait for the lock is under way.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_THAT(health(), StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(write.get(), "unavailable");
    const auto waitFor = [&](std::string_view status) {
        const auto deadline = std::chrono::steady_clock::now() + SERVER_PATIENCE;
        while (!health().starts_with(status) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return health();
    };
    EXPECT_THAT(waitFor("HTTP/1.1 503"), StartsWith("HTTP/1.1 503"));
    // Through a write of its own, which waits for the lock in its turn.
    for (int i = 0; i < 8; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        EXPECT_THAT(health(), StartsWith("HTTP/1.1 503"));
    }
    close(lock);

    EXPECT_THAT(waitFor("HTTP/1.1 200"), StartsWith("HTTP/1.1 200"));
    const std::string log = server.Wrote();
    EXPECT_EQ(
        LinesWith(log, "The database refuses writes: The database failed: database is locked"), 1)
        << log;
    EXPECT_EQ(LinesWith(log, "requests refused meanwhile: 1"), 1) << log;
    EXPECT_EQ(server.Stop(SIGTERM), 0);
}

// A batch larger than the room left on the disk fails its commit, which lets the players go. The
// log says that a commit failed, and not that the database was lost and came back.
TEST(Server, SaysThatACommitFailedRatherThanThatTheDatabaseWasLost) {
    ScratchFolder folder;
    FullDisk disk;
    disk.Fill();
    ServerProcess server(folder.path);
    Client me(server.Connect());
    me.SignInAsGuest();
    Client other(server.Connect());
    other.SignInAsGuest();
    const Json large = Json::array({Put(me.Own("large"), std::string(1'000'000, 'x'))});
    me.wire->Send(BatchMessage(1, "s", 1, large).dump());
    EXPECT_ANY_THROW(me.wire->Receive());
    disk.Free();

    const std::string log = server.Wrote();
    EXPECT_EQ(LinesWith(log, "A commit failed; letting 2 players go"), 1) << log;
    EXPECT_EQ(LinesWith(log, "Lost the database"), 0) << log;
    EXPECT_EQ(LinesWith(log, "The database is back"), 0) << log;
    EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST(Server, AFlooderIsSlowedAndOneWhoDoesNotReadIsDroppedWhileOthersPlayOn) {
    ScratchFolder folder;
    ServerProcess server(folder.path, "--rate 5");
    Client flooder(server.Connect());
    flooder.SignInAsGuest();
    for (int seq = 1; seq <= 500; ++seq) {
        flooder.wire->Send(Purchase(flooder, seq));
    }
    // A burst is ten seconds' worth, and what follows still gets its turn.
    for (int seq = 1; seq <= 50; ++seq) {
        ASSERT_EQ(Json::parse(flooder.wire->Receive()).at("id"), seq);
    }
    EXPECT_LT(Backend(QuickOptions(folder.path)).Get(flooder.Own("items")), 100);

    Client deaf(server.Connect());
    deaf.SignInAsGuest();
    for (int listener = 0; listener < 40; ++listener) {
        deaf.Listen(listener, "value", "ClubChats/1/messages");
    }
    Client talker(server.Connect());
    const Json message = {{"userId", talker.SignInAsGuest().Uid()},
                          {"text", std::string(400'000, 'x')}};
    EXPECT_EQ(talker.Set("ClubChats/1/messages/m", message), "ok");
    EXPECT_ANY_THROW(deaf.TakeEvents());
}

TEST(Server, TheOperatorsCommandsPrintJsonAndReportFailure) {
    ScratchFolder folder;
    const auto run = [&](const std::string& line) { return RunServerCommand(folder.path, line); };
    EXPECT_TRUE(run(R"(db set a '{"b": [1, 2.0], "c": true}')").succeeded);
    EXPECT_TRUE(run("db set a/d -5").succeeded);
    EXPECT_TRUE(run("db delete a/c").succeeded);
    for (const char* line : {"db set a '{'", "db set a.b 1", "db set a", "job unheard-of"}) {
        EXPECT_FALSE(run(line).succeeded) << line;
    }
    EXPECT_THAT(run("db get 'a$'").output, HasSubstr("A key cannot"));
    EXPECT_EQ(run("db get /").output, "{\"a\":{\"b\":[1,2],\"d\":-5}}\n");
}

}  // namespace
}  // namespace backend::test
