// A store that fails its commits while the backend stays up: a batch that it did not apply is
// answered `unavailable`, is applied once when sent again, and nothing sent after it overtakes it.
#include "backend/storage/commit_faults.h"
#include "backend/support/test_backend.h"
#include "support/postgres_cluster.h"

#include <gmock/gmock.h>

namespace backend::test {
namespace {

using namespace std::chrono_literals;

// On SQLite as the game's own backend commits, and on PostgreSQL as the operator's commands do:
// each commit is made in place. Apart, as a server commits: there the first failed commit is never
// answered and lets every player go, and for a while after that each commit waits for itself, and
// fails its batch alone with `unavailable`.
class FailingStore : public testing::TestWithParam<std::string> {
protected:
    FailingStore() {
        if (IsServer()) {
            Client early = Guest(backend);
            faults->FailNext(1);
            Deliver([&] {
                early.wire->Send(
                    BatchMessage(1, early.stream, 1, Json::array({Add(early.Own("n"), 1)})).dump());
            });
            EXPECT_FALSE(backend.IsAvailable());
            backend.Reconnect();
        }
    }

    bool IsServer() const { return GetParam().ends_with("Apart"); }

    Options StoreOptions() const {
        Options options = QuickOptions(folder.path);
        options.databaseUrl = cluster ? cluster->Url() : "";
        options.syncApart = IsServer();
        // A file's commits are made apart only if it is waited for.
        options.skipDiskSync = !IsServer();
        options.commitFaults = faults;
        return options;
    }

    // As the server hands the backend what has come in, and then sends what may go.
    void Deliver(const std::function<void()>& messages) {
        if (IsServer()) {
            backend.Together(messages);
            EXPECT_FALSE(backend.SendWhatIsOnDisk(10s));
        } else {
            messages();
        }
    }

    static std::vector<Json> Answers(Client& client, int count) {
        std::vector<Json> answers;
        while (std::ssize(answers) < count) {
            answers.push_back(client.NextAnswer());
        }
        return answers;
    }

    ScratchFolder folder;
    std::unique_ptr<PostgresCluster> cluster =
        GetParam().starts_with("Postgres") ? std::make_unique<PostgresCluster>() : nullptr;
    std::shared_ptr<CommitFaults> faults = std::make_shared<CommitFaults>();
    Backend backend{StoreOptions()};
};

INSTANTIATE_TEST_SUITE_P(, FailingStore,
                         testing::Values("Sqlite", "SqliteApart", "Postgres", "PostgresApart"),
                         [](const auto& info) { return info.param; });

// A wallet written as a whole value beside a count that is added to: a batch lost, applied twice
// or overtaken shows in one or the other.
TEST_P(FailingStore, ABatchThatWasNotAppliedIsAppliedOnceWhenSentAgainAndNothingOvertakesIt) {
    Client me = Guest(backend);
    const std::string cash = me.Own("cash");
    const std::string n = me.Own("n");
    const Json batches[] = {
        {Put(cash, 90), Add(n, 1)},
        {Put(cash, 70), Add(n, 10)},
        {Put(cash, 40), Add(n, 100)},
        {Put(cash, 35), Add(n, 1000)},
    };
    const Json applied = R"({"refused":[]})"_json;
    const auto send = [&](Client& client, int seq) {
        client.wire->Send(BatchMessage(seq, me.stream, seq, batches[seq - 1]).dump());
    };

    // Behind the batch that failed nothing is done, not even a read, until the client greets again.
    faults->FailNext(1);
    Deliver([&] {
        send(me, 1);
        me.wire->Send(Json{{"id", 9}, {"op", "get"}, {"path", n}}.dump());
        send(me, 2);
    });
    EXPECT_THAT(Answers(me, 3), testing::Each(Json("unavailable")));
    EXPECT_EQ(backend.Get(me.Own("")), nullptr);

    // Greeted again, the session still takes no batch after the one that failed before it.
    me.Call("hello");
    Deliver([&] { send(me, 2); });
    EXPECT_THAT(Answers(me, 1), testing::ElementsAre("unavailable"));
    me.Call("hello");
    Deliver([&] {
        send(me, 1);
        send(me, 2);
    });
    EXPECT_THAT(Answers(me, 2), testing::ElementsAre(applied, applied));
    EXPECT_EQ(backend.Get(me.Own("")), R"({"cash":70,"n":11})"_json);

    // The same on a new connection, and a batch sent once more is only answered again.
    faults->FailNext(1);
    Deliver([&] {
        send(me, 3);
        send(me, 4);
    });
    EXPECT_THAT(Answers(me, 2), testing::Each(Json("unavailable")));
    Client again(ConnectInProcess(backend));
    again.Call("refresh", me.grant);
    Deliver([&] {
        send(again, 3);
        send(again, 4);
        send(again, 3);
    });
    EXPECT_THAT(Answers(again, 3), testing::ElementsAre(applied, applied, applied));
    EXPECT_EQ(backend.Get(me.Own("")), R"({"cash":35,"n":1111})"_json);
}

// The client's seq runs on when its player changes account, so each account's stream log has gaps:
// neither they nor a batch that failed under one account keeps the stream from going on.
TEST_P(FailingStore, AChangeOfAccountNeverWedgesAStream) {
    Client me(ConnectInProcess(backend));
    const Json a = me.Call("signUp", {{"email", "a@example.org"}, {"password", "secret"}});
    const std::string aCash = "Users/" + a["uid"].get<std::string>() + "/cash";
    EXPECT_EQ(me.Write(Json::array({Put(aCash, 1)})), R"({"refused":[]})"_json);
    faults->FailNext(1);
    EXPECT_EQ(me.Write(Json::array({Put(aCash, 2)})), "unavailable");
    me.Call("hello");

    // The same batch, sent again once the player is another, is theirs to be refused.
    const Json b = me.Call("signUp", {{"email", "b@example.org"}, {"password", "secret"}});
    const std::string bCash = "Users/" + b["uid"].get<std::string>() + "/cash";
    --me.seq;
    EXPECT_EQ(me.Write(Json::array({Put(aCash, 2)}))["refused"][0]["code"], "denied");
    EXPECT_EQ(me.Write(Json::array({Put(bCash, 3)})), R"({"refused":[]})"_json);

    // Back under the first account, a seq that it skipped can never be applied in order.
    me.Call("signIn", {{"email", "a@example.org"}, {"password", "secret"}});
    EXPECT_EQ(me.Write(Json::array({Put(aCash, 4)})), R"({"refused":[]})"_json);
    me.seq -= 2;
    EXPECT_EQ(me.Write(Json::array({Put(aCash, 5)})), "invalid");
    me.seq += 1;
    EXPECT_EQ(me.Write(Json::array({Put(aCash, 6)})), R"({"refused":[]})"_json);
    EXPECT_EQ(backend.Get(aCash), 6);
    EXPECT_EQ(backend.Get(bCash), 3);
}

}  // namespace
}  // namespace backend::test
