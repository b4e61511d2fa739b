// Every case here runs against the backend in this process, and against the real server on SQLite
// and on PostgreSQL.
#include "backend/support/server_process.h"
#include "backend/support/test_backend.h"
#include "support/postgres_cluster.h"

#include <gmock/gmock.h>

namespace backend::test {
namespace {

class Protocol : public testing::TestWithParam<std::string> {
protected:
    Client Connect() { return Client(server ? server->Connect() : ConnectInProcess(backend)); }
    Client Player() { return std::move(Connect().SignInAsGuest()); }

    std::string StoreArguments() const { return cluster ? "--database " + cluster->Url() : ""; }
    Options StoreOptions() const {
        Options options = QuickOptions(folder.path);
        options.databaseUrl = cluster ? cluster->Url() : "";
        return options;
    }

    ScratchFolder folder;
    std::unique_ptr<PostgresCluster> cluster =
        GetParam() == "Postgres" ? std::make_unique<PostgresCluster>() : nullptr;
    Backend backend{StoreOptions()};
    std::unique_ptr<ServerProcess> server =
        GetParam() == "InProcess" ? nullptr
                                  : std::make_unique<ServerProcess>(folder.path, StoreArguments());
    Client me = Player();
};

INSTANTIATE_TEST_SUITE_P(, Protocol, testing::Values("InProcess", "Served", "Postgres"),
                         [](const auto& info) { return info.param; });

TEST_P(Protocol, ValuesReadBackInTheirPlainForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"5.0", "5"},
        {"0.1", "0.1"},
        {"1e300", "1e+300"},
        {"9007199254740993", "9007199254740993"},
        {"-9223372036854775808", "-9223372036854775808"},
        {R"("a\u0000\"é")", R"("a\u0000\"é")"},
        {R"({"a":{},"b":[],"c":{"d":null}})", "null"},
        {R"({"a":false,"b":0,"c":""})", R"({"a":false,"b":0,"c":""})"},
        {"[1,null,[3],null]", "[1,null,[3]]"},
        {R"({"0":"a","1":"b"})", R"(["a","b"])"},
        {R"({"1":"a","900":"b"})", R"({"1":"a","900":"b"})"},
        {R"({"00":1,"-1":2,"-0":3})", R"({"-0":3,"-1":2,"00":1})"},
    };
    for (const auto& [written, read] : cases) {
        EXPECT_EQ(me.Set(me.Own("x"), Json::parse(written)), "ok") << written;
        EXPECT_EQ(me.Get(me.Own("x")).dump(), read);
    }
}

TEST_P(Protocol, AWriteReplacesItsSubtreeAndNothingElse) {
    me.Set(me.Own(""), R"({"a":{"x":1,"y":2},"ab":3,"list":[7,8],"n":4})"_json);
    me.Set(me.Own("//a/"), R"({"z":5})"_json);
    me.Set(me.Own("list/0"), nullptr);
    me.Set(me.Own("n/below"), 6);
    me.Set(me.Own("ab/absent"), nullptr);
    EXPECT_EQ(me.Get(me.Own("")), R"({"a":{"z":5},"ab":3,"list":[null,8],"n":{"below":6}})"_json);
    EXPECT_EQ(me.Get(me.Own("list/1")), 8);
}

TEST_P(Protocol, ANewPlayersNodeIsFortyEightCharacters) {
    const std::int64_t before = backend.Now();
    me.Set(me.Own(""), R"({"gameManager":{"startTimestamp":{".sv":"timestamp"}}})"_json);
    EXPECT_EQ(me.Get(me.Own("")).dump().size(), 48);
    EXPECT_GE(me.Get(me.Own("gameManager/startTimestamp")), before);
}

TEST_P(Protocol, QueriesFollowTheIndexAsItChanges) {
    backend.Set("UserProfiles", R"({"a":{"MMR":300},"b":{"MMR":100.5},"c":{"MMR":200},
        "d":{"MMR":200},"e":{"username":"unrated"},"f":{"MMR":250},"g":{"x":{"MMR":1}}})"_json);
    backend.Set("UserProfiles/a/MMR", 50);
    backend.Set("UserProfiles/f", nullptr);
    const std::pair<Json, Json> cases[] = {
        {"{}"_json, {"a", "b", "c", "d"}},
        {R"({"startAt":100.5,"first":2})"_json, Json::array({"b", "c"})},
        {R"({"endAt":200,"last":3})"_json, {"b", "c", "d"}},
        {R"({"startAt":201})"_json, Json::array()},
    };
    for (auto [query, order] : cases) {
        query["orderBy"] = "MMR";
        const Json result = me.Call("get", {{"path", "UserProfiles"}, {"query", query}});
        EXPECT_EQ(result.at("order"), order) << query;
        EXPECT_EQ(result.at("value").size(), order.size());
    }

    me.Set(me.Own("k"), R"({"b":1,"10":{"x":1,"y":2},"9":1,"-2":1,"A":1,"09":1})"_json);
    const auto keys = [&](Json query) {
        return me.Call("get", {{"path", me.Own("k")}, {"query", query}}).at("order");
    };
    EXPECT_EQ(keys(Json::object()), Json({"-2", "9", "10", "09", "A", "b"}));
    EXPECT_EQ(keys({{"last", 5}}), Json({"9", "10", "09", "A", "b"}));

    backend.Set("UserProfiles", Json::array_t(1001, {{"MMR", 1}}));
    EXPECT_EQ(me.Call("get", {{"path", "UserProfiles"}, {"query", {{"orderBy", "MMR"}}}}),
              "invalid");
}

TEST_P(Protocol, ARefusedWriteFailsAloneAndABatchSentTwiceAppliesOnce) {
    const Json writes = {Add(me.Own("n"), 9007199254740992), Put("versions", 1),
                         Put(me.Own("x"), {{"ok", 1}, {"no.dots", 2}}), Add(me.Own("n"), 1)};
    const Json first = me.Write(writes);
    ASSERT_EQ(first["refused"].size(), 2);
    EXPECT_EQ(first["refused"][0]["code"], "denied");
    EXPECT_EQ(first["refused"][1]["index"], 2);
    me.Write(Json::array({Add(me.Own("n"), 2)}));

    Client again = Connect();
    again.Call("refresh", me.grant);
    again.stream = me.stream;
    EXPECT_EQ(again.Write(writes), first);
    again.Write(Json::array({Add(me.Own("n"), 2)}));
    EXPECT_EQ(again.Get(me.Own("")).dump(), R"({"n":9007199254740995})");
}

// As the server delivers: whatever comes behind a batch that waits for the shared commit is
// answered after it, in order, and sees it.
TEST(SharedCommit, AnswersKeepTheirOrderAndReadsSeeTheWritesBeforeThem) {
    ScratchFolder folder;
    Backend backend(QuickOptions(folder.path));
    Client me = Guest(backend);
    Client other = Guest(backend);
    const auto write = [](Client& client, int id, const Json& writes) {
        client.wire->Send(BatchMessage(id, "s", id, writes).dump());
    };
    const auto get = [&](int id) {
        me.wire->Send(Json{{"id", id}, {"op", "get"}, {"path", me.Own("n")}}.dump());
    };
    backend.Together([&] {
        write(me, 1, Json::array({Put(me.Own("n"), 1)}));
        write(other, 1, Json::array({Put(other.Own("n"), 5)}));
        get(2);
        me.wire->Send("{");
        write(me, 3, Json::array({Add(me.Own("n"), 1)}));
        get(4);
    });
    std::vector<Json> answers;
    for (int i = 0; i < 5; ++i) {
        answers.push_back(Json::parse(me.wire->Receive()));
    }
    EXPECT_EQ(answers[0], R"({"id":1,"result":{"refused":[]}})"_json);
    EXPECT_EQ(answers[1], R"({"id":2,"result":{"value":1}})"_json);
    EXPECT_EQ(answers[2]["error"]["code"], "invalid");
    EXPECT_EQ(answers[3], R"({"id":3,"result":{"refused":[]}})"_json);
    EXPECT_EQ(answers[4], R"({"id":4,"result":{"value":2}})"_json);
    EXPECT_EQ(Json::parse(other.wire->Receive())["result"]["refused"], Json::array());
}

TEST_P(Protocol, AValueListenerHearsTheStartAndThenOnlyRealChanges) {
    Client other = Player();
    const std::string profile = "UserProfiles/" + me.Uid();
    other.Listen(1, "value", profile + "/MMR");
    me.Set(profile + "/MMR", 10);
    me.Set(profile + "/MMR", 10.0);
    me.Set(profile, {{"MMR", 10}, {"username", "Ann"}});
    me.Write({Put(profile + "/MMR", 11), Put(profile + "/MMR", 12)});
    me.Set(profile, nullptr);
    other.Call("unlisten", {{"listener", 1}});
    me.Set(profile + "/MMR", 13);
    EXPECT_EQ(other.TakeEvents(), R"([{"listener":1,"value":null},{"listener":1,"value":10},
        {"listener":1,"value":12},{"listener":1,"value":null}])"_json);
}

TEST_P(Protocol, ChildListenersTellNewChildrenFromChangedOnes) {
    me.Set(me.Own("l"), R"({"10":"b","9":"a"})"_json);
    me.Listen(1, "childAdded", me.Own("l"));
    me.Listen(2, "childChanged", me.Own("l"));
    me.Set(me.Own("l/9/deep"), 1);
    me.Set(me.Own("l/10"), nullptr);
    me.Set(me.Own(""), R"({"l":{"9":{"deep":1},"10":"c"}})"_json);
    EXPECT_EQ(me.TakeEvents(), R"([
        {"listener":1,"key":"9","value":"a"},{"listener":1,"key":"10","value":"b"},
        {"listener":2,"key":"9","value":{"deep":1}},{"listener":1,"key":"10","value":"c"}])"_json);
}

TEST_P(Protocol, AChatListenerGetsTheLastMessagesAndThenEachNewOne) {
    const std::string room = "ClubChats/1/messages/";
    const auto say = [&](const char* key, int time) {
        EXPECT_EQ(me.Set(room + key, {{"userId", me.Uid()}, {"timestamp", time}}), "ok");
    };
    say("z", 1);
    say("y", 2);
    say("x", 3);
    Client other = Player();
    other.Listen(1, "childAdded", room, {{"orderBy", "timestamp"}, {"last", 2}});
    say("w", 4);
    std::string heard;
    for (const Json& event : other.TakeEvents()) {
        heard += event.at("key");
    }
    EXPECT_EQ(heard, "yxw");
}

TEST_P(Protocol, AClubListenerIsLiveExactlyWhileThePlayerIsAMember) {
    backend.Set("Clubs/7", {{"clubId", 7}, {"clubAvailability", 0}});
    backend.Set("ClubMissions/7/0/missionProgress", 1);
    Client member = Player();
    member.Set("ClubMembers/7/" + member.Uid(), 3);

    EXPECT_EQ(me.Listen(1, "value", "ClubMissions/7/0/missionProgress"), Json::object());
    EXPECT_EQ(me.Listen(2, "value", member.Own("")), "denied");
    EXPECT_EQ(me.TakeEvents(), Json::array());
    me.Set("ClubMembers/7/" + me.Uid(), 3);
    member.Set("ClubMissions/7/0/missionProgress", 2);
    me.Set("ClubMembers/7/" + me.Uid(), nullptr);
    member.Set("ClubMissions/7/0/missionProgress", 3);
    EXPECT_EQ(me.TakeEvents(), R"([{"listener":1,"value":1},{"listener":1,"value":2}])"_json);
}

TEST_P(Protocol, PlayersHearWhatTheOperatorsCommandsChange) {
    me.Listen(1, "value", "isUndergoingMaintenance");
    me.TakeEvents();
    ASSERT_TRUE(
        RunServerCommand(folder.path, StoreArguments() + " db set isUndergoingMaintenance true")
            .succeeded);
    backend.Tick();
    EXPECT_EQ(Json::parse(me.wire->Receive()), R"({"listener":1,"value":true})"_json);
}

TEST_P(Protocol, BadRequestsGetAnErrorAndChangeNothing) {
    const std::string messages[] = {
        "",
        "[]",
        "{\"id\":1,\"op\":",
        R"({"op":"hello"})",
        R"({"id":1,"op":"drop"})",
        R"({"id":1,"op":"get","path":5})",
        R"({"id":1,"op":"get","path":"versions/../Users"})",
        R"({"id":1,"op":"get","path":"versions/\u0001"})",
        R"({"id":1,"op":"get","path":"versions","query":{"orderBy":"name"}})",
        R"({"id":1,"op":"get","path":"versions","query":{"first":1,"last":1}})",
        R"({"id":1,"op":"get","path":"versions","query":{"last":-1}})",
        R"({"id":1,"op":"listen","listener":1,"path":"versions","kind":"all"})",
        R"({"id":1,"op":"write","stream":"s","seq":0,"writes":[]})",
        R"({"id":1,"op":"write","stream":"s","seq":1,"writes":{}})",
        R"({"id":1,"op":"signIn","email":[]})",
        R"({"id":1,"op":"hello","x":)" + std::string(100'000, '[') + std::string(100'000, ']') +
            "}",
        R"({"id":1,"op":"hello"})" + std::string(MAX_MESSAGE_BYTES, ' '),
    };
    for (const std::string& message : messages) {
        EXPECT_EQ(me.CallRaw(message), "invalid") << message.substr(0, 100);
    }

    Json deep = 1;
    for (int i = 0; i < 31; ++i) {
        deep = {{"k", deep}};
    }
    const Json writes = {7,
                         {{"path", me.Own("a")}},
                         Add(me.Own("a"), "1"),
                         Put(me.Own("a"), {{".sv", "other"}}),
                         Put(me.Own("a"), {{"b/c", 1}}),
                         Put(me.Own("a"), {{"", 1}}),
                         Put(me.Own(std::string(800, 'k')), 1),
                         Put(me.Own("a"), deep)};
    EXPECT_EQ(me.Write(writes).at("refused").size(), writes.size());
    EXPECT_EQ(me.Get(me.Own("")), nullptr);

    // A session may keep 256 listeners, and move one of them elsewhere.
    for (int listener = 1; listener <= 256; ++listener) {
        ASSERT_EQ(me.Listen(listener, "value", "versions"), Json::object()) << listener;
    }
    EXPECT_EQ(me.Listen(257, "value", "versions"), "invalid");
    EXPECT_EQ(me.Listen(256, "value", "GlobalParameters"), Json::object());
    me.Call("unlisten", {{"listener", 1}});
    EXPECT_EQ(me.Listen(257, "value", "versions"), Json::object());
}

TEST_P(Protocol, OnlyTheTermsCanBeReadBeforeSigningIn) {
    backend.Set("TosAndPpVersions/tosVersion", 3);
    Client stranger = Connect();
    EXPECT_EQ(stranger.Get("TosAndPpVersions/tosVersion"), 3);
    EXPECT_EQ(stranger.Get("versions"), "unauthenticated");
    EXPECT_EQ(stranger.Listen(1, "value", "ClubMissions/7"), "unauthenticated");
    EXPECT_EQ(stranger.Set("Transactions/a", {{"x", 1}}), "unauthenticated");
}

TEST_P(Protocol, AccountsSignInAgainUntilSignedOut) {
    const std::string guest = me.Uid();
    EXPECT_EQ(me.Call("signInGuest").at("uid"), guest);
    me.Listen(1, "value", "UserProfiles/" + guest);
    me.TakeEvents();

    const Json ann = {{"email", "Ann@Example.org"}, {"password", "secret"}};
    EXPECT_EQ(me.Call("signUp", ann).at("email"), "ann@example.org");
    EXPECT_EQ(me.Get("Users/" + guest), "denied");
    backend.Set("UserProfiles/" + guest, 1);
    EXPECT_EQ(me.TakeEvents(), Json::array());

    Client phone = Connect();
    EXPECT_EQ(phone.Call("signUp", ann), "email-in-use");
    EXPECT_EQ(phone.Call("signIn", ann).at("uid"), me.Uid());
    phone.Call("signOut");
    EXPECT_EQ(phone.Get(me.Own("")), "unauthenticated");
    EXPECT_EQ(phone.Call("refresh", phone.grant), "unauthenticated");
    EXPECT_EQ(phone.Call("refresh", me.grant).at("uid"), me.Uid());
}

TEST_P(Protocol, GetClubsFiltersAndNeedsAToken) {
    backend.Set("Clubs", R"({
        "11":{"clubId":11,"clubName":"Red Foxes","countryCode":"SE","clubAvailability":0},
        "12":{"clubId":12,"clubName":"Foxhole","countryCode":"DE","clubAvailability":0,"clubRating":5},
        "13":{"clubId":13,"clubName":"Shy Fox","countryCode":"SE","clubAvailability":1},
        "14":{"clubId":14,"clubName":"Fox","countryCode":"SE","clubAvailability":0,"DELETED":"x"},
        "15":"junk"})"_json);
    backend.Set("ClubMembers/12", {{"a", 0}, {"b", 3}});
    const auto fetch = [&](const std::string& query, const std::string& token) {
        return me.Call("http", {{"method", "GET"},
                                {"target", "/getClubs?" + query},
                                {"authorization", "Bearer " + token}});
    };
    const std::string token = me.grant.at("idToken");
    const std::pair<const char*, const char*> cases[] = {
        {"clubAvailability=0&", "12:2 11:0 "},
        {"countryCode=SE&clubAvailability=0", "11:0 "},
        {"clubName=d%20fOX", "11:0 "},
        {"clubName=13", "13:0 "},
        {"clubAvailability=2", ""},
    };
    for (const auto& [query, expected] : cases) {
        std::string found;
        for (Json club : Json::parse(fetch(query, token).at("body").get<std::string>())) {
            found += club["clubId"].dump() + ":" + club["clubMemberCount"].dump() + " ";
        }
        EXPECT_EQ(found, expected) << query;
    }
    EXPECT_EQ(fetch("", "").at("status"), 401);
    EXPECT_EQ(fetch("", "x" + token).at("status"), 401);
    EXPECT_EQ(fetch("clubName=%z", token).at("status"), 400);

    for (int id = 100; id < 160; ++id) {
        backend.Set("Clubs/" + std::to_string(id) + "/clubId", id);
    }
    EXPECT_EQ(Json::parse(fetch("", token).at("body").get<std::string>()).size(), 50);
}

}  // namespace
}  // namespace backend::test
