// What the game relies on, against the embedded backend and against a real server.

#include <cmath>
#include <fstream>
#include <functional>
#include <thread>

#include <QCoreApplication>
#include <QProcess>
#include <nlohmann/json.hpp>

#include "backend/backend.h"
#include "backend/error.h"
#include "backend/storage/commit_faults.h"
#include "services/connection/direct_transport.h"
#include "services/connection/embedded_transport.h"
#include "services/device_test.h"
#include "services/qt/web_socket_transport.h"
#include "support/postgres_cluster.h"
#include "support/unused_port.h"

namespace services {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Longer than any test: a store told to fail for it fails until it is healed.
constexpr std::int64_t AN_HOUR_MS = 3'600'000;

// Starts the server, and returns once it serves on the port: until then, whatever answers there
// may be another program's. While another holds the port, it tries again, and tells `onPortTaken`.
void Serve(QProcess& server, const std::filesystem::path& dataFolder, int port,
           const QStringList& arguments, const std::function<void()>& onPortTaken = {}) {
    // One deadline covers all attempts together, so retrying on a taken port cannot stretch the
    // wait beyond it.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // Never below zero, because Qt takes a timeout of -1 as no limit at all.
    const auto left = [&] {
        return std::max(0, static_cast<int>((deadline - std::chrono::steady_clock::now()) / 1ms));
    };
    // The colon and the line end keep one port from matching part of another, such as 808 in
    // ":8080".
    const QByteArray serving = ":" + QByteArray::number(port) + "\n";
    while (true) {
        server.start(TORCHTOWN_SERVER, QStringList{"--data", dataFolder.c_str(), "serve", "--port",
                                                   QString::number(port)} +
                                           arguments);
        QByteArray said;
        // Output may come in pieces, so it is gathered until a whole line is there. The wait also
        // ends when the server exits or time runs out.
        while (!said.contains('\n') && server.waitForReadyRead(left())) {
            said += server.readAllStandardOutput();
        }
        if (said.startsWith("Serving ") && said.contains(serving)) {
            return;
        }
        // The process must have ended before the same QProcess can be started again, and by then
        // its error output is complete.
        server.kill();
        server.waitForFinished();
        const std::string wrote = server.readAllStandardError().toStdString();
        // Only a taken port is worth another try. Any other failure, or no time left, ends the
        // test with what the server wrote.
        if (wrote.find("Address already in use") == std::string::npos || left() == 0) {
            throw std::runtime_error(fmt::format("The server did not serve on port {}: {}{}", port,
                                                 said.toStdString(), wrote));
        }
        if (onPortTaken) {
            onPortTaken();
        }
        std::this_thread::sleep_for(100ms);
    }
}

class HostedTest : public DeviceTest {
protected:
    // The game quits first, while the server it talks to is still there.
    ~HostedTest() override {
        Quit();
        KillServer();
    }

    std::unique_ptr<Transport> Embedded(std::shared_ptr<backend::CommitFaults> faults = nullptr) {
        return std::make_unique<EmbeddedTransport>(EmbeddedOptions(std::move(faults)));
    }

    // Uses the same folder as StartServer, so a backend opened later finds what an earlier one
    // stored. `exclusive` makes a second backend on that folder fail.
    backend::Options EmbeddedOptions(std::shared_ptr<backend::CommitFaults> faults) const {
        backend::Options options = QuickBackend();
        options.dataFolder = folder / "backend";
        options.exclusive = true;
        options.commitFaults = std::move(faults);
        return options;
    }

    void StartServer(const QStringList& arguments = {}) {
        // One that is killed starts again on this port, which nobody else should be given
        // meanwhile.
        if (port == 0) {
            port = UnusedPort();
        }
        Serve(server, folder / "backend", port, arguments, onPortTaken);
    }

    // Waits for the end of the process, so that the port and the data folder are free for the next
    // start.
    void KillServer() {
        server.kill();
        server.waitForFinished();
    }

    std::string ServerUrl() const { return fmt::format("http://127.0.0.1:{}", port); }

    // Returns only after a read has been answered, so the connection is known to work. This read
    // needs no signed-in user.
    void Join() {
        Launch(std::make_unique<WebSocketTransport>(ServerUrl()));
        Await(Database().Ref("TosAndPpVersions").Get());
    }

    QProcess server;
    int port = 0;
    // Called by Serve each time it finds the port taken. A test that needs it sets it before
    // StartServer.
    std::function<void()> onPortTaken;
};

class ClientTest : public HostedTest, public testing::WithParamInterface<std::string> {
protected:
    // The server starts once per test, while Relaunch restarts only the game. What a served game
    // finds after a relaunch was therefore kept by the server.
    void SetUp() override {
        if (GetParam() == "served") {
            StartServer();
        }
        Relaunch();
    }

    void Relaunch() {
        // The old game must be gone first: its embedded backend holds the folder for itself alone.
        Quit();
        GetParam() == "served" ? Join() : Launch(Embedded());
    }

    engine::Task<> Say(const std::string& text, Reference message) {
        // The backend replaces the ".sv" object with its own time, so messages are ordered by one
        // clock and not by the device's.
        return message.Set(nlohmann::json{
            {"content", text}, {"userId", uid}, {"timestamp", {{".sv", "timestamp"}}}});
    }
};

INSTANTIATE_TEST_SUITE_P(, ClientTest, testing::Values("embedded", "served"),
                         [](const auto& info) { return info.param; });

TEST_P(ClientTest, ValuesComeBackAsWrittenWithoutAwaitingTheWrite) {
    enum class Rarity { Legend = 3 };
    // The long integer is 2^53 + 1, which a double cannot hold. The float must come back as 0.1
    // and not as its longer double value, a broken UTF-8 byte becomes the replacement character,
    // an empty object vanishes, and null leaves nothing to read.
    const std::pair<Value, std::string> cases[] = {
        {true, "true"},
        {0, "0"},
        {std::int64_t{9'007'199'254'740'993}, "9007199254740993"},
        {0.1f, "0.1"},
        {5.0, "5"},
        {1.5e300, "1.5e+300"},
        {Rarity::Legend, "3"},
        {"Žižkov \"ultras\"\n", R"("Žižkov \"ultras\"\n")"},
        {"cut \xC5", "\"cut \xEF\xBF\xBD\""},
        {std::vector{4, -1}, "[4,-1]"},
        {Value::FromRawJson(R"({ "a": {"b": 1}, "empty": {} })"), R"({"a":{"b":1}})"},
        {nullptr, ""},
    };
    // Extra slashes in a path are ignored.
    const Reference node = SignIn().Child("//some/node/");
    for (const auto& [value, expected] : cases) {
        // The read follows at once, with the write not awaited, and must already see the new
        // value.
        node.Set(value);
        EXPECT_EQ(Await(node.Get()).RawJson(), expected);
    }
}

TEST_P(ClientTest, ABadWriteFailsAloneAndChangesNothing) {
    const Reference me = SignIn();
    me.Child("cash").Set(7);
    // All these writes are under way before the first result is looked at, so a refused one could
    // spoil its neighbours. The last is valid and must still succeed: 7 + 3 gives the 10 expected
    // below.
    const std::pair<engine::Task<>, std::string> cases[] = {
        {Database().Ref("Users/somebody/cash").Set(1), "denied"},
        {me.Child("a.b").Set(1), "invalid"},
        {me.Child("cash").Set(std::nan("")), "invalid"},
        {me.Child("cash").SetRawJson("{\"a\":"), "invalid"},
        {me.Child("cash").SetRawJson(std::string(5000, '[') + std::string(5000, ']')), "invalid"},
        {me.Child("cash").Set(std::string(5 << 20, 'x')), "invalid"},
        {me.Child("cash").Add(3), "none"},
    };
    for (const auto& [write, code] : cases) {
        EXPECT_EQ(ErrorOf(write), code);
    }
    EXPECT_EQ(Await(me.Get()).RawJson(), R"({"cash":10})");
    EXPECT_EQ(ErrorOf(Database().Ref("Users/somebody").Get()), "denied");
}

TEST_P(ClientTest, AValueListenerHearsThePresentAndThenOnlyChanges) {
    const Reference role = SignIn().Child("role");
    Listener listener = role.OnValue(this, Note());
    // Registering calls nothing back by itself; the present value arrives only with the frames
    // that follow.
    EXPECT_TRUE(heard.empty());
    // The second 1 changes nothing and must not be heard.
    for (const int value : {1, 1, 2}) {
        Settle();
        role.Set(value);
    }
    Settle();
    // The listener is removed before Settle, so the 3 must not reach it, even if the news is
    // already on its way.
    role.Set(3);
    Frame();
    listener.Remove();
    Settle();
    EXPECT_THAT(heard, ElementsAre("role=", "role=1", "role=2"));
}

TEST_P(ClientTest, ChatIsPagedAndFollowedInOrder) {
    SignIn();
    const Reference chat = Database().Ref("ClubChats/1/messages");
    for (const char* text : {"a", "b", "c"}) {
        Say(text, chat.Push());
    }
    // The two newest come back oldest first, so page[0] is "b" and the next older page would end
    // just before it.
    const Query newest = chat.OrderByChild("timestamp").LimitToLast(2);
    const std::vector<Snapshot> page = Await(newest.Get()).Children();
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0].Child("content").Text(), "b");
    // The three messages went out together and share one timestamp, so a page that ends a
    // millisecond earlier does not hold "a" either. Among equal times the order is that of the
    // pushed keys.
    EXPECT_FALSE(Await(newest.EndAt(page[0].Child("timestamp").Int64() - 1).Get()).Exists());

    // The query first reports the two messages already in its window, then each new one.
    newest.OnChildAdded(this, [&](const Snapshot& one) { Note()(one.Child("content")); });
    Await(Say("d", chat.Push()));
    EXPECT_THAT(heard, ElementsAre("content=b", "content=c", "content=d"));
}

TEST_P(ClientTest, TheLastFramesWritesAndTheUserOutliveTheRun) {
    SignIn().Child("cash").Set(12);
    // No frame has run since the write, so it must be sent and confirmed here. The callback keeps
    // Qt's events going, which the socket needs to make progress.
    EXPECT_TRUE(hub->FinishWrites(30s, [] { QCoreApplication::processEvents(); }));
    Relaunch();

    ASSERT_TRUE(Auth().CurrentUser());
    EXPECT_EQ(Auth().CurrentUser()->userId, uid);
    EXPECT_EQ(Await(Database().Ref("Users/" + uid + "/cash").Get()).Int(), 12);
    // With a user already signed in, signing in as a guest returns that user and makes no new one.
    EXPECT_EQ(Await(Auth().SignInAsGuest()).userId, uid);
    // The session is kept in this file, so nobody but its owner may read or write it.
    EXPECT_EQ(std::filesystem::status(folder / "device/session.json").permissions(),
              std::filesystem::perms(0600));
}

TEST_P(ClientTest, AnEmailAccountIsFoundAgainAfterSigningOut) {
    const Account account = Await(Auth().SignUp("mo@example.org", "red card"));
    const Reference cash = Database().Ref("Users/" + account.userId + "/cash");
    // Not awaited on purpose: a write made before signing out must still land, while the one made
    // after it fails. The 1 read at the end shows both.
    const engine::Task<> before = cash.Set(1);
    Auth().SignOut();
    EXPECT_FALSE(Auth().CurrentUser());
    EXPECT_EQ(ErrorOf(Auth().IdToken()), "unauthenticated");
    EXPECT_NE(ErrorOf(cash.Set(2)), "none");
    EXPECT_EQ(ErrorOf(before), "none");

    EXPECT_EQ(ErrorOf(Auth().SignIn("mo@example.org", "yellow card")), "wrong-credentials");
    EXPECT_EQ(Await(Auth().SignIn("mo@example.org", "red card")).userId, account.userId);
    EXPECT_EQ(Await(cash.Get()).Int(), 1);
    EXPECT_EQ(ErrorOf(Auth().SendVerificationMail()), "none");
    EXPECT_EQ(ErrorOf(Auth().SendPasswordResetMail("mo@example.org")), "none");
}

TEST_P(ClientTest, TheClubListNeedsTheIdToken) {
    SignIn();
    // Unencoded, the "&" would end the parameter and the "#" the whole query.
    const std::string url = Settings().Text("functions.address") +
                            "/getClubs?clubAvailability=0&clubName=" + PercentEncode("no & #such");
    const HttpResponse list = Await(Http().GetWithBearer(url, Await(Auth().IdToken(true))));
    EXPECT_TRUE(list.Ok()) << list.error;
    EXPECT_EQ(list.body, "[]");
    EXPECT_EQ(Await(Http().GetWithBearer(url, "")).error, "HTTP 401");
}

// The game's own backend, on its thread, or one that the test reads between frames.
class FailingStoreTest : public HostedTest, public testing::WithParamInterface<std::string> {
protected:
    // `faults` is ready here, since members with initialisers are set before the constructor's
    // body runs. The test and the backend share the object, so the test can switch failures on and
    // off while the game runs.
    FailingStoreTest() {
        if (GetParam() == "embedded") {
            Launch(Embedded(faults));
        } else {
            inProcess = std::make_unique<backend::Backend>(EmbeddedOptions(faults));
            Launch(std::make_unique<DirectTransport>(*inProcess));
        }
    }
    // Quits here and not only in the base class, whose destructor runs after `inProcess` is
    // destroyed, while the transport still refers to it.
    ~FailingStoreTest() override { Quit(); }

    std::shared_ptr<backend::CommitFaults> faults = std::make_shared<backend::CommitFaults>();
    std::unique_ptr<backend::Backend> inProcess;
};

INSTANTIATE_TEST_SUITE_P(, FailingStoreTest, testing::Values("embedded", "direct"),
                         [](const auto& info) { return info.param; });

// Each frame adds to two counts and writes a whole value, as the wallet is written, while the
// store fails every commit for a while in the middle. The game shows what a lost line shows, and
// every write lands once and in order: the whole value, read between frames, never steps back.
TEST_P(FailingStoreTest, TwoHundredWritesLandOnceAndInOrderThoughTheStoreFailsAWhile) {
    const Reference me = SignIn();
    bool wasCutOff = false;
    std::vector<int> stored;  // `last` as the store held it after each frame
    for (int step = 1; step <= 200; ++step) {
        if (step == 70) {
            // Lasts until Heal is called, sixty frames later.
            faults->FailFor(AN_HOUR_MS);
        } else if (step == 130) {
            // The first commit after it fails too: what waits behind it was sent at once.
            faults->Heal();
            faults->FailNext(1);
        }
        // The two sums tell a lost write from a repeated one: 200 ones make 200, and 1 + 2 + ... +
        // 200 = 20100. Set alone would hide a repeat.
        me.Child("count").Add(1);
        me.Child("sum").Add(step);
        me.Child("last").Set(step);
        Frame(0.1);
        Settle();
        wasCutOff = wasCutOff || !IsReachable();
        // Only a changed value is added. With the embedded backend there is nothing to read
        // directly, so the list stays empty and the order is observed in the "direct" run.
        if (const nlohmann::json last = inProcess ? inProcess->Get(me.Path() + "/last") : nullptr;
            !last.is_null() && (stored.empty() || stored.back() != last)) {
            stored.push_back(last);
        }
    }
    Await(Database().WaitForPendingWrites());

    EXPECT_TRUE(wasCutOff);
    // More than one failure shows that the game tried again while the store was down.
    EXPECT_GT(faults->Failed(), 1u);
    EXPECT_EQ(Await(me.Get()).RawJson(), R"({"count":200,"last":200,"sum":20100})");
    EXPECT_TRUE(std::ranges::is_sorted(stored)) << testing::PrintToString(stored);
    EXPECT_TRUE(IsReachable());
}

// Another device has taken the town: the backend refuses the whole of what this one writes in a
// frame, and the game learns that each write failed, none of it stored. That is final: nothing is
// sent again, and the frames after it go through once a load has taken the town back.
TEST_F(HostedTest, AFrameRefusedWholeFailsEachOfItsWrites) {
    backend::Backend inProcess(EmbeddedOptions(nullptr));
    Launch(std::make_unique<DirectTransport>(inProcess));
    const Reference me = SignIn();
    const Reference town = Database().Ref("TownHolders").Child(uid);
    // Writing its own client name makes this device the holder of the town.
    Await(town.Set(Database().ClientName()));
    Await(me.Child("diamonds").Set(340));
    // Written straight to the backend, past the game, as if the other device had done it.
    inProcess.Set(town.Path(), "the tablet's stream");

    // No frame runs between these writes, so they go out as one. They touch four different places,
    // and all must fail together.
    const engine::Task<> writes[] = {
        me.Child("diamonds").Set(315),
        me.Child("safes").Child("SilverSafe").Set(1),
        Database().Ref("Telemetry").Child(uid).Child("deviceModel").Set("phone"),
        Database().Ref("FightScores").Child(uid + "-vs-rival").Child("won").Add(1),
    };
    for (const auto& write : writes) {
        EXPECT_EQ(ErrorOf(write), "denied");
    }
    Settle();
    EXPECT_FALSE(Database().HasPendingWrites());
    // The game's own view falls back to the stored 340 as well.
    EXPECT_EQ(Await(me.Get()).RawJson(), R"({"diamonds":340})");
    EXPECT_EQ(inProcess.Get("Telemetry"), nullptr);

    Await(town.Set(Database().ClientName()));
    Await(me.Child("diamonds").Set(310));
    EXPECT_EQ(inProcess.Get(me.Path()), R"({"diamonds":310})"_json);
}

// A batch is stored whole or not at all, so a game closed while one waits loses all of it.
TEST_F(HostedTest, AGameClosedWhileABatchWaitsFindsTheStoreAsItWasBeforeIt) {
    const auto faults = std::make_shared<backend::CommitFaults>();
    Launch(Embedded(faults));
    const Reference me = SignIn();
    me.Child("cash").Set(10);
    me.Child("count").Add(1);
    Await(Database().WaitForPendingWrites());

    faults->FailFor(AN_HOUR_MS);
    me.Child("cash").Set(4);
    me.Child("count").Add(1);
    // Being cut off shows that the batch has met the failing store before the game quits.
    RunUntil([] { return !IsReachable(); });
    Quit();
    // Opened without faults, so what is read is what the store really kept: neither the 4 nor the
    // second count.
    Launch(Embedded());
    EXPECT_EQ(Await(Database().Ref(me.Path()).Get()).RawJson(), R"({"cash":10,"count":1})");
}

TEST_F(HostedTest, ASecondGameOnTheSameFolderIsRefused) {
    Launch(Embedded());
    // The transport opens its backend while it is being built, so it throws before any game is
    // launched with it.
    EXPECT_THROW(Embedded(), backend::Error);
}

TEST_F(HostedTest, TheGameRidesOutAServerThatIsKilled) {
    StartServer();
    Join();
    const Reference wins = SignIn().Child("wins");
    // The returned Listener is not kept, and the callback still goes on being called.
    wins.OnValue(this, Note());
    Settle();
    Await(wins.Add(1));

    // After one frame the write may or may not have reached the server when it is killed. It must
    // be sent again if unconfirmed, yet count once: 1 + 1 + 1 = 3.
    wins.Add(1);
    Frame();
    KillServer();
    RunUntil([] { return !IsReachable(); });
    // Made while cut off, this write waits and is completed by the server started next.
    const engine::Task<> last = wins.Add(1);
    StartServer();
    Await(last);
    Settle();

    EXPECT_TRUE(IsReachable());
    EXPECT_EQ(Await(wins.Get()).Int(), 3);
    EXPECT_EQ(heard.back(), "wins=3");
}

// Another program serves on the port until the test's server has found it taken.
TEST_F(HostedTest, TheServerThatItReachesIsItsOwn) {
    // Puts a value into the data folder before any server runs on it. Reading it at the end proves
    // which server answered.
    ASSERT_EQ(QProcess::execute(TORCHTOWN_SERVER, {"--data", (folder / "backend").c_str(), "db",
                                                   "set", "TosAndPpVersions", "\"its own\""}),
              0);
    port = UnusedPort();
    QProcess another;
    Serve(another, folder / "another", port, {});
    // Frees the port only once the test's server has failed to get it, so that Serve must go
    // through a retry.
    onPortTaken = [&] {
        another.kill();
        another.waitForFinished();
    };
    StartServer();
    Join();
    EXPECT_EQ(Await(Database().Ref("TosAndPpVersions").Get()).Text(), "its own");
}

TEST_F(HostedTest, TheGameRidesOutACrashOfTheServersDatabase) {
    PostgresCluster cluster;
    StartServer({"--database", cluster.Url().c_str()});
    Join();
    const Reference wins = SignIn().Child("wins");
    wins.OnValue(this, Note());
    Await(wins.Add(1));

    cluster.Crash();
    // Only the database is down; the server process lives on. The game must still show that it is
    // cut off and keep this write until the database is back.
    const engine::Task<> last = wins.Add(1);
    RunUntil([] { return !IsReachable(); });
    cluster.Start();
    Await(last);
    Settle();
    EXPECT_EQ(heard.back(), "wins=2");
}

TEST_F(HostedTest, SecretsOnlyGoToThisMachineOrToAServerThatProvesItsName) {
    const QString certificate = (folder / "certificate.pem").c_str();
    const QString key = (folder / "key.pem").c_str();
    // The certificate is signed by its own key and names only "localhost", which sets up both
    // refusals below.
    ASSERT_EQ(QProcess::execute("openssl", {"req", "-x509", "-newkey", "ed25519", "-nodes", "-subj",
                                            "/CN=test", "-addext", "subjectAltName=DNS:localhost",
                                            "-keyout", key, "-out", certificate}),
              0);
    StartServer({"--certificate", certificate, "--key", key});
    const auto address = [&](const char* host) { return fmt::format("wss://{}:{}", host, port); };
    Launch(std::make_unique<WebSocketTransport>(address("localhost"), certificate.toStdString()));
    Await(Database().Ref("TosAndPpVersions").Get());
    // Longer than one TLS record, which holds at most 16,384 bytes, so the value has to cross in
    // several.
    Await(SignIn().Child("cash").Set(std::string(100'000, '9')));

    // This one is not given the certificate and so has no ground to accept it. The next one is,
    // but connects by an address that the certificate does not name.
    WebSocketTransport unvouched(address("localhost"));
    WebSocketTransport misnamed(address("127.0.0.1"), certificate.toStdString());
    for (Transport* transport : {&unvouched, &misnamed}) {
        std::vector<TransportEvent> events;
        // Polls only while nothing has come, so the first events are not overwritten by a later
        // poll.
        RunUntil([&] { return !events.empty() || !(events = transport->Poll()).empty(); });
        EXPECT_EQ(events.at(0).kind, TransportEvent::Kind::Closed);
    }

    // Without encryption only this machine will do. The second host merely begins with
    // "localhost", and in the third it is a user name before the real host.
    for (const char* open :
         {"ws://192.0.2.1", "http://localhost.example", "ws://localhost@a.example"}) {
        EXPECT_THROW(WebSocketTransport{open}, std::runtime_error) << open;
    }
    // The same rule holds for web requests that carry a token: the error asks for https.
    EXPECT_THAT(Await(Http().GetWithBearer("http://192.0.2.1/getClubs", "token")).error,
                testing::HasSubstr("https"));
}

TEST_F(HostedTest, WebRequestsAreAnsweredAndTheirErrorsHideTheAddress) {
    StartServer();
    Join();
    SignIn();
    const std::string token = Await(Auth().IdToken());
    EXPECT_TRUE(Await(Http().GetWithBearer(ServerUrl() + "/getClubs", token)).Ok());
    // Dividing by 100 accepts any 4xx status: the server did answer, and refused.
    EXPECT_EQ(Await(Http().PostJson(ServerUrl() + "/hooks/secret", "{}")).status / 100, 4);

    KillServer();
    const HttpResponse failed = Await(Http().PostJson(ServerUrl() + "/hooks/secret", "{}"));
    // Status 0 means that no answer came, as opposed to an error status from a server.
    EXPECT_EQ(failed.status, 0);
    EXPECT_THAT(failed.error, testing::StartsWith("No answer from 127.0.0.1"));
    // The path of such an address can itself be a secret, so the message names the host and leaves
    // the path out.
    EXPECT_THAT(failed.error, testing::Not(testing::HasSubstr("secret")));
}

}  // namespace
}  // namespace services
