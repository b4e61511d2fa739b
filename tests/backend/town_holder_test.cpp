// One player on two devices: once a load has taken the town, nothing that the player sends from the
// other lands, wherever it is aimed, and a batch of it never lands in part. On both stores.
#include "backend/support/test_backend.h"
#include "support/postgres_cluster.h"

#include <gmock/gmock.h>

namespace backend::test {
namespace {

// Gaffer is in club 7 with a clubmate; the rival is one that Gaffer fights.
constexpr const char* WORLD = R"({
    "Users": {"$me": {"gameManager": {"diamonds": 340, "contributionPoints": 220}}},
    "UserProfiles": {"$me": {"username": "Gaffer", "clubId": 7, "clubRole": 0},
                     "$mate": {"clubId": 7, "clubRole": 3}, "$rival": {"username": "Rival"}},
    "Clubs": {"7": {"clubId": 7, "clubAvailability": 0}},
    "ClubMembers": {"7": {"$me": 0, "$mate": 3}},
    "TakenUsernames": {"Gaffer": {"firebaseId": "$me"}}
})";

class TownHolder : public testing::TestWithParam<std::string> {
protected:
    TownHolder() {
        tablet.Call("refresh", {{"refreshToken", phone.grant.at("refreshToken")}});
        std::string world = WORLD;
        for (const auto& [name, player] :
             {std::pair{"me", &phone}, std::pair{"mate", &mate}, std::pair{"rival", &rival}}) {
            world = WithId(std::move(world), name, player->Uid());
        }
        backend.Set("", Json::parse(world));
    }

    Options StoreOptions() const {
        Options options = QuickOptions(folder.path);
        options.databaseUrl = cluster ? cluster->Url() : "";
        return options;
    }

    std::string Town() const { return "TownHolders/" + phone.Uid(); }

    // What a load sends first: the start time, and the town for its own stream.
    Json TakeTheTown(Client& device) {
        return device.Write({Put(device.Own("gameManager/startTimestamp"), {{".sv", "timestamp"}}),
                             Put(Town(), device.stream)});
    }

    // A gift bought, a fight ended and a name changed, as one frame of the game sends them.
    Json Frame(const std::string& key) const {
        const std::string me = phone.Uid();
        return {
            Put(phone.Own("gameManager/diamonds"), 270),
            Put(phone.Own("gameManager/contributionPoints"), 150),
            Put("ClubShopPurchases/7/" + key, {{"playerId", me}, {"contents", {{{"amount", 2}}}}}),
            Put("UserNotifications/" + rival.Uid() + "/" + key,
                {{"type", 2}, {"opponentId", me}, {"opponentCountry", "SE"}}),
            Add("FightScores/" + me + "-vs-" + rival.Uid() + "/won", 1),
            Put("UserProfiles/" + me + "/MMR", 256),
            Put("TakenUsernames/Gaffer", nullptr),
            Put("TakenUsernames/Guvnor", {{"firebaseId", me}}),
            Put("UserProfiles/" + me + "/username", "Guvnor"),
        };
    }

    // Sends a batch with a seq of the test's choosing, as a client does again after a lost line.
    static Json Resend(Client& device, std::int64_t seq, const Json& writes) {
        return device.Call("write", {{"stream", device.stream}, {"seq", seq}, {"writes", writes}});
    }

    ScratchFolder folder;
    std::unique_ptr<PostgresCluster> cluster =
        GetParam() == "Postgres" ? std::make_unique<PostgresCluster>() : nullptr;
    Backend backend{StoreOptions()};
    Client phone = Guest(backend);
    Client tablet{ConnectInProcess(backend)};
    Client mate = Guest(backend);
    Client rival = Guest(backend);
    const Json applied = R"({"refused":[]})"_json;
};

INSTANTIATE_TEST_SUITE_P(, TownHolder, testing::Values("Sqlite", "Postgres"),
                         [](const auto& info) { return info.param; });

TEST_P(TownHolder, ABatchFromTheDeviceLeftBehindIsRefusedWholeWhereverItIsAimed) {
    ASSERT_EQ(TakeTheTown(phone), applied);
    ASSERT_EQ(TakeTheTown(tablet), applied);
    const Json before = backend.Get("");

    EXPECT_EQ(phone.Write(Frame("a")), "denied");
    EXPECT_EQ(backend.Get(""), before);
    // Each of its writes alone, too: none of them is the player's own town.
    for (const Json& write : Frame("b")) {
        EXPECT_EQ(phone.Write(Json::array({write})), "denied") << write;
    }
    EXPECT_EQ(backend.Get(""), before);

    // The holder's frame lands whole: the gift in the clubmate's mail, the fight on both sides.
    EXPECT_EQ(tablet.Write(Frame("c")), applied);
    EXPECT_EQ(backend.Get(mate.Own("mail/c/contents/0/amount")), 2);
    EXPECT_EQ(backend.Get("UserNotifications/" + rival.Uid() + "/c/opponentId"), phone.Uid());
    EXPECT_EQ(backend.Get("FightScores/" + phone.Uid() + "-vs-" + rival.Uid() + "/won"), 1);
    EXPECT_EQ(backend.Get("TakenUsernames"), Json({{"Guvnor", {{"firebaseId", phone.Uid()}}}}));
    EXPECT_EQ(backend.Get(phone.Own("gameManager/diamonds")), 270);
}

// The load's own batch is the new holder's from its first write on, whatever comes before the take.
TEST_P(TownHolder, TheBatchThatTakesTheTownIsTheNewHoldersWhole) {
    ASSERT_EQ(TakeTheTown(tablet), applied);
    Json takeBack = Frame("a");
    takeBack.push_back(Put(Town(), phone.stream));
    EXPECT_EQ(phone.Write(takeBack), applied);
    EXPECT_EQ(backend.Get(Town()), phone.stream);
    EXPECT_EQ(backend.Get("TakenUsernames/Guvnor/firebaseId"), phone.Uid());
    EXPECT_EQ(tablet.Write(Json::array({Put(tablet.Own("gameManager/diamonds"), 0)})), "denied");

    // Only a take of the town for the stream itself, written as a value, counts as one.
    const Json notTakes[] = {
        Json::array({Put(Town(), phone.stream)}),
        Json::array({Json{{"path", Town()}, {"value", tablet.stream}, {"add", 1}}}),
        Json::array({Put(Town() + "/x", tablet.stream)}),
        Json::array({Put("TownHolders/" + rival.Uid(), tablet.stream)}),
    };
    for (const Json& writes : notTakes) {
        Json batch = writes;
        batch.push_back(Put(tablet.Own("gameManager/diamonds"), 1));
        EXPECT_EQ(tablet.Write(batch), "denied") << writes;
    }
    EXPECT_EQ(backend.Get(Town()), phone.stream);
    EXPECT_EQ(backend.Get(phone.Own("gameManager/diamonds")), 270);
}

TEST_P(TownHolder, OtherPlayersAndTheOperatorAreNotBound) {
    ASSERT_EQ(TakeTheTown(phone), applied);
    ASSERT_EQ(TakeTheTown(tablet), applied);
    ASSERT_EQ(rival.Write(Json::array({Put("TownHolders/" + rival.Uid(), rival.stream)})), applied);

    const std::string me = phone.Uid();
    EXPECT_EQ(
        rival.Write(
            {Put("UserNotifications/" + me + "/r", {{"type", 2}, {"opponentId", rival.Uid()}}),
             Put("UserProfiles/" + me + "/lastBeatenAndNotifiedTimestamp", {{".sv", "timestamp"}}),
             Add("FightScores/" + rival.Uid() + "-vs-" + me + "/won", 1),
             Put(rival.Own("gameManager/diamonds"), 5)}),
        applied);
    EXPECT_EQ(mate.Write(Json::array({Put("ClubShopPurchases/7/m", {{"playerId", mate.Uid()}})})),
              applied);
    EXPECT_FALSE(backend.Get(phone.Own("mail/m")).is_null());
    backend.Set(phone.Own("gameManager/diamonds"), 300);
    EXPECT_EQ(backend.Get(phone.Own("gameManager/diamonds")), 300);
}

// A batch refused whole is answered so whenever it is sent again, even once its device holds the
// town again, and the stream goes on after it.
TEST_P(TownHolder, ARefusedBatchKeepsItsAnswerAndWedgesNothing) {
    ASSERT_EQ(TakeTheTown(phone), applied);  // seq 1
    // One write that the rules refuse alone, in a batch that is otherwise applied.
    const Json halfRefused = {Put(phone.Own("gameManager/diamonds"), 330),
                              Put("UserProfiles/" + phone.Uid() + "/isBanned", true)};
    const Json refusedAlone = phone.Write(halfRefused);  // seq 2
    ASSERT_EQ(refusedAlone["refused"].size(), 1);
    ASSERT_EQ(TakeTheTown(tablet), applied);

    // Many in a row, as a device that held them back on a quiet line sends them.
    for (int seq = 3; seq <= 45; ++seq) {
        EXPECT_EQ(phone.Write(Frame("f" + std::to_string(seq))), "denied");
    }
    ASSERT_EQ(TakeTheTown(phone), applied);  // seq 46
    EXPECT_EQ(phone.Write(Frame("after")), applied);

    struct Case {
        std::int64_t seq;
        Json answer;
    };
    const Case cases[] = {
        {3, "denied"}, {45, "denied"}, {2, refusedAlone},  // not forgotten behind the refusals
        {46, applied}, {47, applied},
    };
    const Json before = backend.Get("");
    for (const Case& sentAgain : cases) {
        EXPECT_EQ(Resend(phone, sentAgain.seq, Frame("again")), sentAgain.answer) << sentAgain.seq;
    }
    EXPECT_EQ(backend.Get(""), before);
    EXPECT_EQ(phone.Write(Json::array({Put(phone.Own("gameManager/diamonds"), 200)})), applied);
    EXPECT_EQ(backend.Get(phone.Own("gameManager/diamonds")), 200);
}

// In one turn, as a server takes what the devices have sent: the batch behind the take is refused.
TEST_P(TownHolder, ATakeCountsForTheBatchesBehindItInTheSameTurn) {
    ASSERT_EQ(TakeTheTown(phone), applied);
    backend.Together([&] {
        tablet.wire->Send(BatchMessage(101, tablet.stream, ++tablet.seq,
                                       {Put(tablet.Own("gameManager/startTimestamp"), 1),
                                        Put(Town(), tablet.stream)})
                              .dump());
        phone.wire->Send(BatchMessage(102, phone.stream, ++phone.seq, Frame("a")).dump());
    });
    EXPECT_EQ(tablet.NextAnswer(), applied);
    EXPECT_EQ(phone.NextAnswer(), "denied");
    EXPECT_TRUE(backend.Get("TakenUsernames/Guvnor").is_null());
}

// Deleting the account lets the town go: whatever its devices still send stays out, until a load
// takes the town again and starts a new game.
TEST_P(TownHolder, ATownLetGoStaysClosedUntilALoadTakesIt) {
    ASSERT_EQ(TakeTheTown(phone), applied);
    ASSERT_EQ(TakeTheTown(tablet), applied);
    const std::string me = phone.Uid();
    EXPECT_EQ(tablet.Write({Put(tablet.Own(""), nullptr), Put("UserProfiles/" + me, nullptr),
                            Put("TakenUsernames/Gaffer", nullptr), Put(Town(), nullptr)}),
              applied);
    const Json gone = backend.Get("");

    const Json lateSafe = {Put(phone.Own("gameManager/diamonds"), 315),
                           Put(phone.Own("safes/SilverSafe/numberOfSafes"), 1)};
    EXPECT_EQ(phone.Write(lateSafe), "denied");
    EXPECT_EQ(tablet.Write(lateSafe), "denied");
    EXPECT_EQ(phone.Write(Json::array({Put(Town(), nullptr)})), "denied");
    EXPECT_EQ(backend.Get(""), gone);
    EXPECT_TRUE(backend.Get(phone.Own("")).is_null());

    EXPECT_EQ(TakeTheTown(phone), applied);
    EXPECT_EQ(phone.Write(lateSafe), applied);
    EXPECT_EQ(tablet.Write(lateSafe), "denied");

    // The operator who removes the holder opens the town, as before there were any.
    backend.Set(Town(), nullptr);
    EXPECT_EQ(tablet.Write(lateSafe), applied);
}

}  // namespace
}  // namespace backend::test
