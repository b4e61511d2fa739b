// The access rules, as seen by clients that ask for anything they like.
#include "backend/support/test_backend.h"

#include <gmock/gmock.h>

namespace backend::test {
namespace {

// $name stands for that player's id. Club 7 is by request only, 8 open and 9 disbanded; 7 and 8
// are in fight f. `applicant` and `rival` have asked to join 7, and `invited` has been invited.
constexpr const char* PLAYERS[] = {"leader", "deputy",    "officer", "member", "rival",
                                   "banned", "applicant", "invited", "liar",   "loner"};
// What a player is rests on several places here, and they disagree on purpose. `liar` has a
// profile that claims club 7 with role 0 but no row in ClubMembers, so a rule that trusted the
// profile would let it through. `rival` leads club 8 while its request to join 7 is still there,
// as a request left over from before. `invited` has no profile in this text, just the notification
// that carries the invitation. The ids have to be put in before this is parsed into the backend,
// as they stand in keys as well as in values.
constexpr const char* WORLD = R"({
    "Users": {"$member": {"cash": 5, "mail": {"m": {"title": "Hi"}},
                          "goons": {"4": {"goonName": "Bo", "numCards": 2}}}},
    "UserProfiles": {
        "$leader": {"clubId": 7, "clubRole": 0}, "$deputy": {"clubId": 7, "clubRole": 1},
        "$officer": {"clubId": 7, "clubRole": 2},
        "$member": {"clubId": 7, "clubRole": 3, "localRank": 4},
        "$rival": {"clubId": 8, "clubRole": 0}, "$liar": {"clubId": 7, "clubRole": 0},
        "$applicant": {"clubId": 0}, "$loner": {"MMR": 1}, "$banned": {"isBanned": true}},
    "UserNotifications": {
        "$invited": {"n": {"type": 1, "clubNotificationType": 3, "clubId": 7}}},
    "Clubs": {"7": {"clubId": 7, "clubAvailability": 1, "clubRating": 10, "globalRank": 2},
              "8": {"clubId": 8, "clubAvailability": 0},
              "9": {"clubId": 9, "clubAvailability": 0, "DELETED": " BY THE LEADER"}},
    "ClubMembers": {"7": {"$leader": 0, "$deputy": 1, "$officer": 2, "$member": 3},
                    "8": {"$rival": 0}, "9": {"$banned": 0}},
    "ClubJoinRequests": {"7": {"r": {"playerId": "$applicant"}, "old": {"playerId": "$rival"}}},
    "ClubChats": {"7": {"messages": {"m": {"userId": "$leader"}}}},
    "ClubFights": {"f": {"club1Id": 7, "club2Id": 8, "nodes": [{"nodeOwner": 0}]}},
    "TakenUsernames": {"Bo": {"firebaseId": "$member"}},
    "TakenUserIDs": {"5": {"firebaseId": "$member"}},
    "TakenClubNames": {"Foxes": {"clubName": "7"}}
})";

// One case a line, each on a fresh world: "WHO may|cannot read PATH" or "... write PATH JSON".
// An indented line carries on from the one above it.
constexpr const char* CASES = R"(
member may read Users/$member
loner cannot read Users/$member
loner cannot read Users
loner cannot read /
loner may read Users/$member/goons/4/goonName
loner may read Users/$member/items/4/level
loner cannot read Users/$member/goons/4
loner cannot read Users/$member/goons/4/numCards
loner cannot write Users/$member/goons/4/goonName "Mine"
loner cannot write Users/$member null
loner cannot write / {"a":1}
loner cannot write Unlisted/$loner 1
member may write Users/$member {"cash":1}
member may write Users/$member/mail/m null
member cannot write Users/$member/mail/forged {"title":"Gift"}
member cannot write Users/$member {"mail":{"forged":{"title":"Gift"}}}

loner may read UserProfiles/$member
loner cannot read UserProfiles
loner cannot write UserProfiles/$member/MMR 0
member may write UserProfiles/$member {"username":"Bo","country":""}
member may write UserProfiles/$member/country "SE"
member cannot write UserProfiles/$member/country "PVE"
member cannot write UserProfiles/$member {"country":"STADIUM FIGHT"}
member may write UserProfiles/$member/localRank 0
member cannot write UserProfiles/$member/localRank 1
loner cannot write UserProfiles/$loner {"isBanned":false}
banned cannot write UserProfiles/$banned/isBanned null
banned cannot write UserProfiles/$banned/isBanned/x 1
banned cannot write UserProfiles/$banned 1
loner may write UserProfiles/$member/lastBeatenAndNotifiedTimestamp {".sv":"timestamp"}
loner cannot write UserProfiles/$member/lastBeatenAndNotifiedTimestamp 99999999999999
loner cannot write UserProfiles/nobody/lastBeatenAndNotifiedTimestamp 1

loner may write UserNotifications/$member/a {"type":2,"opponentId":"$loner","opponentCountry":"SE"}
loner cannot write UserNotifications/$member/a {"type":2,"opponentId":"$rival"}
loner cannot write UserNotifications/$member/a {"type":2,"opponentId":"$loner","opponentCountry":"PVE"}
loner cannot write UserNotifications/$member/a {"type":0}
loner may write UserNotifications/$loner/a {"type":0}
leader may write UserNotifications/$member/a {"type":1,"clubNotificationType":2,"playerId":""}
leader cannot write UserNotifications/$member/a {"type":1,"clubNotificationType":2,"playerId":"$deputy"}
member may write UserNotifications/$leader/a {"type":1,"clubNotificationType":7}
member cannot write UserNotifications/$loner/a {"type":1,"clubNotificationType":7}
liar cannot write UserNotifications/$liar/a {"type":1,"clubNotificationType":7}
liar cannot write UserNotifications/$liar/a {"type":1,"clubNotificationType":"7"}
member may write UserNotifications/$loner/a {"type":1,"clubNotificationType":3,"clubId":7}
loner cannot write UserNotifications/$loner/a {"type":1,"clubNotificationType":3,"clubId":7}
invited may write UserNotifications/$invited/n/seen true
    invited may write UserNotifications/$invited null
invited cannot write UserNotifications/$invited/n/clubId 8
loner cannot write UserNotifications/$invited/n {"type":2,"opponentId":"$loner"}
loner cannot write UserNotifications/$invited/n null
loner cannot read UserNotifications/$invited

loner may write Clubs/50 {"clubId":50}
    rival cannot write ClubMembers/50/$rival 0
    loner may write TakenClubNames/New/clubName "50"
    loner may write ClubMembers/50/$loner 0
    loner may write ClubMissions/50/0 {"missionGoal":4}
loner may write ClubMembers/50/$loner 0
    rival cannot write Clubs/50 {"clubId":50}
    loner may write Clubs/50 {"clubId":50}
loner may write Clubs/50 {"clubId":50}
    loner may write ClubMembers/50/$loner 0
    loner may write ClubMembers/50/$loner null
    loner cannot write ClubMembers/50/$loner 0
loner cannot write Clubs/1 {"clubId":1}
loner cannot write Clubs/50 {"clubId":7}
loner cannot write Clubs/50 {"clubId":50,"globalRank":1}
loner cannot read Clubs
liar cannot write Clubs/7 {"clubId":7}
leader may write Clubs/7 {"clubId":7,"clubName":"Wolves","globalRank":0}
leader may write Clubs/7/DELETED " BY THE LEADER"
    leader may write UserProfiles/$deputy/clubId 0
    leader may write UserProfiles/$deputy/clubRole 3
leader cannot write Clubs/7 null
deputy cannot write Clubs/7/DELETED "x"
banned cannot write Clubs/9/DELETED null
member may write Clubs/7/clubRating 12.5
member may write Clubs/7 {"clubId":7,"clubAvailability":1,"clubRating":10,"globalRank":2}
member cannot write Clubs/7/clubAvailability 0
rival cannot write Clubs/7/clubRating 0
leader may write TakenClubNames/Foxes/clubName "7"
rival cannot write TakenClubNames/Foxes/clubName "8"
member cannot write TakenClubNames/New/clubName "7"

loner may read ClubMembers/7
loner may write ClubMembers/8/$loner 3
loner cannot write ClubMembers/8/$loner 0
loner cannot write ClubMembers/7/$loner 3
loner cannot write ClubMembers/9/$loner 3
invited may write ClubMembers/7/$invited 3
member may write ClubMembers/7/$member null
member cannot write ClubMembers/7/$member 2
leader cannot write ClubMembers/7 null
leader cannot write ClubMembers/7/$loner 3
leader cannot write UserProfiles/$loner/clubId 7
leader may write ClubMembers/7/$officer 1
    leader may write UserProfiles/$officer/clubRole 1
leader may write UserProfiles/$deputy/clubRole 0
    leader may write ClubMembers/7/$deputy 0
    leader may write ClubMembers/7/$leader null
leader may write ClubMembers/7/$deputy 0
    leader may write UserProfiles/$deputy/clubRole 0
deputy may write ClubMembers/7/$member 2
deputy cannot write ClubMembers/7/$officer 1
deputy cannot write ClubMembers/7/$leader 3
deputy cannot write ClubMembers/7/$leader null
deputy cannot write UserProfiles/$leader/clubId 0
deputy may write ClubMembers/7/$member null
    deputy may write UserProfiles/$member/clubId 0
    deputy may write UserProfiles/$member/clubRole 3
officer cannot write ClubMembers/7/$member null
officer cannot write UserProfiles/$member/clubRole 2
liar cannot write ClubMembers/7/$member null
liar cannot write UserProfiles/$member/clubId 0
rival cannot write UserProfiles/$officer/clubRole 3

officer may write UserProfiles/$applicant/clubId 7
    applicant may read ClubFightIds/7
    officer may write UserProfiles/$applicant/clubRole 3
    officer may write ClubMembers/7/$applicant 3
    officer may write ClubJoinRequests/7/r null
officer cannot write ClubMembers/7/$applicant 2
member cannot write UserProfiles/$applicant/clubId 7
leader cannot write UserProfiles/$rival/clubId 7
loner may write ClubJoinRequests/7/a {"type":1,"clubNotificationType":4,"playerId":"$loner"}
loner cannot write ClubJoinRequests/7/a {"type":1,"clubNotificationType":4,"playerId":"$invited"}
loner cannot write ClubJoinRequests/7/a {"type":1,"clubNotificationType":7,"playerId":"$loner"}
officer may write ClubJoinRequests/7/r/seen true
officer cannot write ClubJoinRequests/7/r/playerId "$loner"
member cannot write ClubJoinRequests/7/r null
member may read ClubJoinRequests/7
liar cannot read ClubJoinRequests/7

member may write ClubMissions/7/1/missionProgress 3
member cannot write ClubMissions/7/2 {"missionGoal":1}
rival cannot write ClubMissions/7/0/missionProgress 3
member may write ClubChats/7/messages/a {"userId":"$member"}
member cannot write ClubChats/7/messages/a {"userId":"$leader"}
member cannot write ClubChats/7/messages/m {"userId":"$member"}
liar cannot read ClubChats/7/messages
loner may write ClubChats/1/messages/a {"userId":"$loner"}
member may write ClubChats/7/seen/$member "m"
member cannot read ClubChats/7/seen/$leader
member cannot write ClubShopPurchases/7/a {"playerId":"$leader"}
rival cannot write ClubShopPurchases/7/a {"playerId":"$rival"}
member cannot read ClubShopPurchases/7

rival may read ClubFights/f
liar cannot read ClubFights/f/nodes
rival cannot read ClubFightIds/7
rival may write ClubFights/f/nodes/0/nodeOwner 2
    member may write ClubFights/f/result 1
rival cannot write ClubFights/f/nodes/5/nodeOwner 2
rival cannot write ClubFights/f/club1Id 8
loner cannot write ClubFights/f/result 1
member may write ClubFights/f/contributionLists/7/$member 3
member cannot write ClubFights/f/contributionLists/7/$leader 3
member cannot write ClubFights/f/contributionLists/8/$member 3
loner may write FightScores/$member-vs-$loner/won 1
    member may write FightScores/$member-vs-$loner/won 2
loner cannot write FightScores/$member-vs-$loner/won 5
rival cannot write FightScores/$member-vs-$loner/won 1
rival cannot read FightScores/$member-vs-$loner
rival may write ClubFightScores/8-vs-7/drew 1
liar cannot write ClubFightScores/8-vs-7/drew 1
liar cannot read ClubFightScores/-vs-

loner may write TakenUsernames/Al/firebaseId "$loner"
    loner may write TakenUsernames/Al null
loner cannot write TakenUsernames/Al/firebaseId "$member"
loner cannot write TakenUsernames/Bo/firebaseId "$loner"
loner cannot write TakenUsernames/Bo null
loner cannot read TakenUsernames
member cannot write TakenUserIDs/5 null
loner may read TakenPromoCodes/SPRING
loner cannot read TakenPromoCodes
loner may write Telemetry/$loner/deviceModel "x"
    loner cannot read Telemetry/$loner
loner cannot write MessagingTokens/$member "x"
loner may write Transactions/a {"amount":1}
    loner cannot write Transactions/a {"amount":2}
    loner cannot read Transactions/a
loner may write PlayerReports/$member/$loner {"a":true}
    loner may write PlayerReports/$member/$loner {"b":true}
loner cannot write ClubReports/7/$member {"a":true}
loner may read RankLists/players/SE
    loner cannot write RankLists/players/SE [1]
loner may read GlobalParameters
    loner cannot write isUndergoingMaintenance true
loner cannot write TosAndPpVersions/tosVersion 9
)";

// Googletest builds a new fixture for each TEST_F, so the tests below share no backend, no
// accounts and no sessions. Within one test the state carries over from step to step unless the
// test sets it back.
class Rules : public testing::Test {
protected:
    // The order matters: a player's id is known only once its guest account exists, and WORLD
    // can't be filled in without the ids. The world is then written at the root, the empty path,
    // through the backend itself and not through a player's session, since the cases refuse a
    // player's write there.
    Rules() {
        for (const char* name : PLAYERS) {
            players.emplace(name, Guest(backend));
        }
        backend.Set("", Json::parse(WithIds(WORLD)));
    }

    // The text is taken by value and moved through one replacement for each player, so a path, a
    // JSON text or a whole step can be passed alike. No name in PLAYERS is the beginning of
    // another, so the order of the replacements doesn't matter; keep it so when adding a player.
    std::string WithIds(std::string text) {
        for (const auto& [name, player] : players) {
            text = WithId(std::move(text), name, player.Uid());
        }
        return text;
    }

    // Plays one step as the player it names and checks the answer. Any verdict but "may" counts as
    // a refusal and any verb but "read" as a write, so a misspelt word in a case changes its
    // meaning without an error. The step itself is printed on failure, still with its $names,
    // which are easier to find in CASES than the ids.
    void Play(const std::string& step) {
        std::istringstream words(WithIds(step));
        std::string who, verdict, verb, path, json;
        // Extraction skips leading blanks, so an indented step is read like any other. It also
        // ends the path at the first blank, so a path in a step can't hold one.
        words >> who >> verdict >> verb >> path;
        // The JSON is the rest of the line and may hold blanks, as in " BY THE LEADER". The blank
        // before it is left in, which the parser skips. For a read it stays empty and is never
        // parsed.
        std::getline(words, json);
        // The name stands here without its $, as in the map. An unknown one throws and fails the
        // test.
        Client& player = players.at(who);
        if (verb == "read") {
            // An allowed read must give just what the backend holds, not merely some answer. This
            // also covers paths with nothing in them, such as TakenPromoCodes/SPRING, where both
            // sides are null and a refusal would still differ.
            EXPECT_EQ(player.Get(path), verdict == "may" ? backend.Get(path) : "denied") << step;
        } else if (verdict == "may") {
            // Only the answer is checked. What the write did shows in the indented steps after it,
            // or in the checks of the test that plays it.
            EXPECT_EQ(player.Set(path, Json::parse(json)), "ok") << step;
        } else {
            // The whole tree is compared, not just the path, so a refused write may leave no trace
            // anywhere, neither a part of its own value nor a change the backend makes elsewhere
            // in response to a write.
            const Json before = backend.Get("");
            EXPECT_EQ(player.Set(path, Json::parse(json)), "denied") << step;
            EXPECT_EQ(backend.Get(""), before) << step;
        }
    }

    // Declared before the players, so it is built before they connect to it and outlives them when
    // the fixture is torn down.
    Backend backend{QuickOptions()};
    // By name without the $. The clients stay connected for the whole test, and tests take
    // references to them, so a step played as "member" goes out on the same session as a reference
    // to that client.
    std::map<std::string, Client> players;
};

TEST_F(Rules, AllowWhatTheGameDoesAndRefuseTheRest) {
    // Taken after the constructor, so the ids are already in it and it can be put back as it is,
    // with the same accounts still signed in.
    const Json world = backend.Get("");
    std::istringstream lines(CASES);
    for (std::string line; std::getline(lines, line);) {
        // An indented line keeps what the lines above it wrote. After `loner` has made Clubs/50,
        // for example, `rival` is refused a place in it and `loner` gets one, which would test
        // something else on a fresh world.
        if (!line.starts_with(' ')) {
            backend.Set("", world);
        }
        // A blank line, including the one that opens CASES, resets the world but has no player to
        // look up, so it must not be played.
        if (!line.empty()) {
            Play(line);
        }
    }
}

// The member plays on a phone and then opens the same account on a tablet, whose load takes the
// town. Each device is a session with a stream of its own.
TEST_F(Rules, TheTownIsWrittenOnlyFromTheDeviceThatLoadedItLast) {
    // A reference, not a copy: this is the fixture's own `member`, whose stream is compared with
    // the tablet's below.
    Client& phone = players.at("member");
    Client tablet(ConnectInProcess(backend));
    // The phone's refresh token signs the second session in to the same account, so the two
    // clients share an id and differ in their stream. The test would show nothing about devices if
    // the ids differed, hence the assertion that stops it there.
    tablet.Call("refresh", {{"refreshToken", phone.grant.at("refreshToken")}});
    ASSERT_EQ(tablet.Uid(), phone.Uid());
    const std::string holder = "TownHolders/" + phone.Uid();
    const std::string diamonds = phone.Own("gameManager/diamonds");
    const std::string mmr = "UserProfiles/" + phone.Uid() + "/MMR";

    // No load has taken it yet, as in a town saved before there were holders.
    EXPECT_EQ(phone.Set(diamonds, 340), "ok");
    EXPECT_EQ(tablet.Set(diamonds, 340), "ok");

    // A load takes it for its own stream, and for no other, in the batch that writes its start.
    EXPECT_EQ(phone.Set(holder, tablet.stream), "denied");
    EXPECT_EQ(phone.Set(holder + "/x", phone.stream), "denied");
    // Both writes go in one batch, and an empty "refused" list means that both were taken. From
    // here on the tablet's write of diamonds is refused, though the same session could write them
    // a moment ago.
    EXPECT_EQ(phone.Write({Put(holder, phone.stream),
                           Put(phone.Own("gameManager/startTimestamp"), {{".sv", "timestamp"}})}),
              Json({{"refused", Json::array()}}));
    EXPECT_EQ(players.at("loner").Set(holder, players.at("loner").stream), "denied");
    EXPECT_EQ(players.at("loner").Get(holder), "denied");
    EXPECT_EQ(tablet.Set(diamonds, 315), "denied");
    EXPECT_EQ(phone.Set(diamonds, 315), "ok");

    // The tablet listens before it takes the town, so that its own write comes to it as an event.
    // The last event is the one to look at, whatever came before it.
    tablet.Listen(1, "value", holder);
    EXPECT_EQ(tablet.Set(holder, tablet.stream), "ok");
    EXPECT_EQ(tablet.TakeEvents().back().at("value"), tablet.stream);
    // The phone tries to delete what its player may otherwise write: the mail, for one, may be
    // deleted in CASES. So the refusal comes from the holder alone. The paths lie in both Users
    // and UserProfiles, which shows that the town spans the two.
    for (const std::string& path : {diamonds, phone.Own("mail/m"), mmr}) {
        const Json before = backend.Get(path);
        EXPECT_EQ(phone.Set(path, nullptr), "denied") << path;
        EXPECT_EQ(backend.Get(path), before) << path;
    }
    EXPECT_EQ(tablet.Set(diamonds, 310), "ok");
    EXPECT_EQ(tablet.Set(mmr, 250), "ok");

    // Beyond the town too: all that the player sends from there is refused.
    EXPECT_EQ(phone.Set("Telemetry/" + phone.Uid() + "/deviceModel", "phone"), "denied");
    EXPECT_EQ(phone.Set(WithIds("ClubChats/7/messages/a"), {{"userId", phone.Uid()}}), "denied");
    // The same path and the same message as the line above, so the device is the only difference
    // between the refusal and the success.
    EXPECT_EQ(tablet.Set(WithIds("ClubChats/7/messages/a"), {{"userId", phone.Uid()}}), "ok");

    // Others write to the town as they did: a clubmate's gift, a winner's time, a manager, the
    // operator and the jobs (who write as the operator does).
    Play(R"(leader may write ClubShopPurchases/7/g {"playerId":"$leader","contents":[]})");
    // The gift was bought by the leader, yet it lands in the member's mail while the tablet holds
    // the town. The backend's own delivery is not held to the stream of the receiving player.
    EXPECT_FALSE(backend.Get(phone.Own("mail/g")).is_null());
    Play(
        "loner may write UserProfiles/$member/lastBeatenAndNotifiedTimestamp "
        "{\".sv\":\"timestamp\"}");
    Play("deputy may write UserProfiles/$member/clubRole 3");
    // Written through the backend and with no session, so there is no stream to compare with the
    // holder. The 300 replaces the tablet's 310.
    backend.Set(diamonds, 300);
    backend.Set("UserProfiles/" + phone.Uid() + "/localRank", 2);
    EXPECT_EQ(backend.Get(diamonds), 300);

    // Taking it back is a load like any other.
    EXPECT_EQ(phone.Set(holder, phone.stream), "ok");
    EXPECT_EQ(phone.Set(diamonds, 285), "ok");
    EXPECT_EQ(tablet.Set(diamonds, 0), "denied");
    EXPECT_EQ(backend.Get(diamonds), 285);

    // Only the holder lets it go, which closes the town to every device until a load takes it.
    EXPECT_EQ(tablet.Set(holder, nullptr), "denied");
    // Letting go is not the same as never having been held. At the start of the test, with no load
    // yet, both devices could write; after this null neither can, until the tablet's load below
    // opens the town again.
    EXPECT_EQ(phone.Set(holder, nullptr), "ok");
    EXPECT_EQ(tablet.Set(diamonds, 0), "denied");
    EXPECT_EQ(phone.Set(diamonds, 0), "denied");
    EXPECT_EQ(tablet.Set(holder, tablet.stream), "ok");
    EXPECT_EQ(tablet.Set(diamonds, 0), "ok");
}

// The two writes are allowed, unlike those in CASES that aim at isBanned itself, but neither may
// lift the ban. The first replaces the whole profile with one that says false, and the second
// deletes it.
TEST_F(Rules, ABanOutlivesTheProfile) {
    Play(R"(banned may write UserProfiles/$banned {"username":"New","isBanned":false})");
    Play("banned may write UserProfiles/$banned null");
    // The comparison is exact: the username from the first write is gone with the profile, and the
    // ban is what remains.
    EXPECT_EQ(backend.Get(WithIds("UserProfiles/$banned")), R"({"isBanned":true})"_json);
}

// Follows one gift, g, through a delivery, a deletion by one receiver and a second attempt to send
// it. A copy that came back to the leader, or a purchase taken twice, would show in the mail at
// the end.
TEST_F(Rules, AGiftReachesEveryMemberOnce) {
    const std::string gift = R"({"playerId":"$member","contents":[{"amount":5}]})";
    Play("member may write ClubShopPurchases/7/g " + gift);
    // The leader takes the gift out of the mail, so a second delivery could be told from the
    // first: it would put the gift back.
    Play("leader may write Users/$leader/mail/g null");
    Play("member cannot write ClubShopPurchases/7/g " + gift);
    // Gives the backend's periodic work a chance to deliver again before the mail is checked.
    backend.Tick();
    for (const auto& [name, player] : players) {
        // The sender gets a copy too. The leader is left out because of the deletion above, and
        // the others because they have no row in ClubMembers/7: `liar`, whose profile claims the
        // club, gets nothing.
        const bool hasIt = name == "deputy" || name == "officer" || name == "member";
        // An absent value reads as null, which equals an empty Json, so the players without the
        // gift are checked as strictly as those with it. The ids are put into the expected gift
        // because its text still says $member.
        EXPECT_EQ(backend.Get(player.Own("mail/g")), hasIt ? Json::parse(WithIds(gift)) : Json())
            << name;
    }
}

}  // namespace
}  // namespace backend::test
