// The gateway against the real backend, access rules included.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/scene/app.h"
#include "game/cloud/gateway/realtime_save_manager.h"
#include "game/cloud/gateway/write_fence.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/clock/time_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "support/game_loader.h"
#include "support/local_backend.h"

namespace game::RealtimeSaveManager {
namespace {

using nlohmann::json;

// Signs a guest in to a local backend and provides the managers that the gateway relies on. Tests
// call the gateway as the game does, then read the stored JSON to see what really arrived.
class Gateway : public testing::Test, protected LocalBackend {
protected:
    Gateway() : LocalBackend("gateway") {
        // This id is the key under which JoinClub enters the player and under which the tests look
        // for the results.
        PLAYER_ID = Await(services::Auth().SignInAsGuest()).userId;
        const Object managers = Object::Create("Managers");
        // Hidden before the components are added, so these are created but neither enabled nor
        // started. That is why the instances are set by hand below.
        managers.SetActive(false);
        AddLoader(managers);
        // A loaded game, as there is whenever the player can ask for a club action or a deletion.
        LoadManager::instance->loadedTheGame = true;
        TimeManager::instance = managers.AddComponent<TimeManager>();
        PlayerProfileManager::instance = managers.AddComponent<PlayerProfileManager>();
    }

    ~Gateway() override {
        App::Shutdown();
        // Fences are shared state that outlasts a test; one left up would drop the writes of the
        // next.
        WriteFence::LowerAll();
    }

    // The one entry of a player's inbox, or null.
    json Inbox(std::string_view playerId) {
        // Entries lie under keys that a test cannot know, so the entry is taken by position, after
        // checking that there is at most one.
        const json inbox = Stored(userNotificationsPath / playerId);
        EXPECT_LE(inbox.size(), 1u);
        return inbox.empty() ? json() : inbox.front();
    }

    // Club 7, with a co-leader and a member beside the player.
    void JoinClub(ClubMemberRole role) {
        // Written straight to the backend, so the starting state does not depend on the gateway
        // under test.
        backend.Set("Clubs/7", {{"clubId", 7}, {"clubName", "Reds"}});
        const json members = {{PLAYER_ID, role}, {"deputy", 1}, {"rookie", 3}};
        backend.Set("ClubMembers/7", members);
        // Membership is stored twice, in the club's list and in each profile, and both have to
        // agree.
        for (const auto& [id, memberRole] : members.items()) {
            backend.Set("UserProfiles/" + id, {{"clubId", 7}, {"clubRole", memberRole}});
        }
        // The gateway also consults the profile in memory, which must match what is stored. Saving
        // the name afterwards reserves "Mo" for the player.
        PlayerProfileManager::instance->LoadUser({.username = "Mo", .clubId = 7, .clubRole = role});
        SavePlayerUsername("Mo", "");
    }
};

TEST_F(Gateway, AnEmptyTextRemovesItsKeyWhileZeroAndFalseAreKept) {
    SaveAssignedGoon("Mo", 1000);
    // The empty text removes the goon saved just before, so the building keeps only its cash of 0.
    SaveAssignedGoon("", 1000);
    SaveUncollectedCash(0, 1000);
    SaveGoonOpened(false, 3);
    EXPECT_EQ(Stored(PlayerPath()), R"({"buildings": {"1000": {"uncollectedCash": 0}},
                                        "goons": {"3": {"opened": false}}})"_json);
}

TEST_F(Gateway, TypedKeysCannotReachOtherNodes) {
    // A real code to aim at: if "REAL/" were trimmed to "REAL", the check below would find it.
    backend.Set("TakenPromoCodes/REAL", true);
    for (const std::string key : {"", "/", "a/b", "REAL/", "a.b", "a#", "$a", "[a]", "a\nb"}) {
        // Saves with such a key are dropped quietly, whereas reads and deletions throw to whoever
        // awaits them.
        SavePlayerUsername(key);
        SavePlayerUsername(key, "old");
        EXPECT_FALSE(Await(PromoCodeExists(key))) << key;
        EXPECT_ANY_THROW(Await(ReadUsernameHolder(key))) << key;
        EXPECT_ANY_THROW(Await(DeleteValue(PlayerPath() / key))) << key;
    }
    // Shows that the code can be found by its proper key, so the refusals above were due to the
    // keys.
    EXPECT_TRUE(Await(PromoCodeExists("REAL")));
    EXPECT_EQ(Stored(takenUsernamesPath), nullptr);
    EXPECT_EQ(Stored(ProfilePath()), nullptr);
}

TEST_F(Gateway, RenamingMovesTheReservationAndRegistersNoSecondAffiliate) {
    SavePlayerUsername("First");
    SavePlayerUsername("Second", "First");
    // The whole node is compared, which proves that the reservation of "First" is gone.
    EXPECT_EQ(Stored(takenUsernamesPath), json({{"Second", {{"firebaseId", PLAYER_ID}}}}));
    EXPECT_EQ(Stored(ProfilePath() / "username"), "Second");
    EXPECT_EQ(Stored(affiliatesPath).size(), 1u);
}

TEST_F(Gateway, CountersLoseNoIncrement) {
    JoinClub(ClubMemberRole::Member);
    // Nothing is awaited between the calls, so increments overlap if they can. Three times 1.5
    // must still make 4.5.
    for (int fight = 0; fight < 3; ++fight) {
        IncreaseClubRating(7, 1.5f);
        SaveClubFightScoreRatio(7, 12, FightResult::Victory);
        // A fight of a club against itself is not counted, nor is one against the tutorial
        // opponent.
        SaveClubFightScoreRatio(7, 7, FightResult::Victory);
        SaveFightScoreRatio("tutorialOpponent", FightResult::Victory);
    }
    EXPECT_EQ(Stored(clubsPath / 7 / "clubRating"), 4.5);
    // The score is kept from the view of the club named first, so a victory of club 7 is a loss
    // for 12.
    EXPECT_EQ(Stored(clubFightScoresPath), R"({"12-vs-7": {"lost": 3}})"_json);
    EXPECT_EQ(Stored(fightScoresPath), nullptr);
}

TEST_F(Gateway, AClubIsNotSavedWhileTheOwnClubIsUnknown) {
    const ClubFirebasePart club{.clubId = 9, .clubName = "Blues"};
    // The second argument is the player's own club as far as it is known; an empty one blocks the
    // save.
    SaveClub(club, {});
    EXPECT_EQ(Stored(clubsPath), nullptr);
    SaveClub(club, club);
    EXPECT_EQ(Await(ReadClub(9)), club);
}

TEST_F(Gateway, ClubNewsReachesTheRightMembers) {
    JoinClub(ClubMemberRole::Leader);
    Await(SendSomeoneJoinedYourClubNotifications(7));
    EXPECT_EQ(Inbox("deputy")["name"], "Mo JOINED YOUR CLUB!");
    // One inbox in all: neither the ordinary member nor the player who joined is told.
    EXPECT_EQ(Stored(userNotificationsPath).size(), 1u);

    // Empties the inboxes, since Inbox accepts no more than one entry.
    backend.Set("UserNotifications", nullptr);
    SendClubMissionFinishedNotifications(Await(ReadClubMembers(7)),
                                         ClubMissionRewardType::GoldSafes);
    // Unlike the news of a new member, this goes to everyone, the player included.
    for (const std::string& member : {PLAYER_ID, std::string("deputy"), std::string("rookie")}) {
        EXPECT_EQ(Inbox(member)["clubMissionRewardType"], 5) << member;
    }
}

TEST_F(Gateway, TheBeatenPlayerGetsBadNews) {
    backend.Set("UserProfiles/rival/username", "Rival");
    SaveFightNotification(FightResult::Victory, "rival");
    const auto attack = FromJson<FightNotification>(Inbox("rival").dump());
    // The news is told from the receiver's side: the player's victory is negative for the rival,
    // and the opponent named is the player.
    EXPECT_EQ(attack.polarity, NotificationPolarity::Negative);
    EXPECT_EQ(attack.opponentId, PLAYER_ID);
}

TEST_F(Gateway, AFinishedCountyIsNotWrittenBackByTheRunningGame) {
    // Saves values that belong to the county, then diamonds and experience, which outlast it.
    const auto play = [](int amount) {
        SaveCash(amount);
        SaveUncollectedCash(amount, 1000);
        SaveMissionProgress(0, amount);
        SaveRandomEvent({});
        SaveRandomEventCandidate(1, amount);
        SaveDiamonds(amount);
        SaveGoonXp(amount, 3);
    };
    play(1);
    CountyFinished();
    play(2);
    // Comparing the whole save shows both effects: the first round's county values were removed
    // and the second round's were not written, while diamonds and experience moved on to 2.
    EXPECT_EQ(Stored(PlayerPath()),
              R"({"gameManager": {"diamonds": 2}, "goons": {"3": {"currXP": 2}}})"_json);
}

// Two saves in a row, as the club flows make them.
Task<> SaveTwice(int* saved) {
    co_await SaveValueWithoutPlayerId(PlayerPath() / "gameManager" / "cash", 1);
    // Reached only if the write before it succeeded, so the count tells how far the flow came.
    ++*saved;
    co_await DeleteValue(userNotificationsPath / "rookie" / "n1");
    ++*saved;
}

// A write that the fence drops is never taken for a stored one: whoever awaits it learns that it
// failed, and a flow stops there, while the saves that nobody awaits pass without a word.
TEST_F(Gateway, ADroppedWriteIsNotTakenForAStoredOne) {
    std::vector<std::string> escaped;
    WatchEscapedErrors([&escaped](std::string_view error) { escaped.emplace_back(error); });
    // Two fences, since the writes below go to the player's save and to the inboxes.
    WriteFence::Raise(PlayerPath());
    WriteFence::Raise(userNotificationsPath);

    const Task<std::string> pushed =
        SaveValueWithFirebaseKey(PlayerPath() / "purchaseHistory", "{}");
    const Task<> removed = DeleteValue(userNotificationsPath / "rookie");
    int saved = 0;
    const Task<> flow = SaveTwice(&saved);
    // Nobody awaits this save, so its being dropped must not show up among the escaped errors.
    SaveCash(5);
    Settle();
    EXPECT_TRUE(pushed.Failed());
    EXPECT_TRUE(removed.Failed());
    EXPECT_TRUE(flow.Failed());
    // The flow ended at its first write and never tried the second.
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(Stored(PlayerPath()), nullptr);
    EXPECT_THAT(escaped, testing::IsEmpty());
    // The watcher holds a reference to the local list, so it has to be removed before the list is
    // gone.
    WatchEscapedErrors({});
}

// A device that has lost its town sends nothing, wherever it is meant for, until a load lowers
// the fence.
TEST_F(Gateway, TheFenceOfALostTownCoversEveryPath) {
    JoinClub(ClubMemberRole::Member);
    // Raised after JoinClub, whose own save of the name would otherwise be dropped.
    WriteFence::RaiseEverywhere();
    IncreaseClubRating(7, 1.5f);
    SaveClubFightScoreRatio(7, 12, FightResult::Victory);
    const Task<std::string> pushed =
        SaveValueWithFirebaseKey(userNotificationsPath / "rookie", "{}");
    Settle();
    EXPECT_TRUE(pushed.Failed());
    EXPECT_EQ(Stored(clubsPath / 7 / "clubRating"), nullptr);
    EXPECT_EQ(Stored(clubFightScoresPath), nullptr);
    EXPECT_EQ(Stored(userNotificationsPath), nullptr);

    WriteFence::LowerAll();
    // The same call as before now arrives, so it was the fence that held it back. The result is
    // 1.5 and not 3: dropped writes are not made up for later.
    IncreaseClubRating(7, 1.5f);
    EXPECT_EQ(Stored(clubsPath / 7 / "clubRating"), 1.5);
}

TEST_F(Gateway, TheFinishedTutorialLeavesASaveThatCountsAsEmpty) {
    TimeManager::instance->LoadStartTimestamp(1'700'000'000'000);
    PlayerProfileManager::instance->LoadUser(
        {.userId = 5, .username = "Mo", .country = "SE", .MMR = 20});
    SaveCash(99);
    SavePlayerMMR(20);
    TutorialFinished();
    SaveTotalPlayTime(30);
    SavePlayerMissionSublevel(7);

    // The exact length of the compact JSON is what counts, so one more key or digit in the
    // remaining save would break this.
    EXPECT_EQ(Stored(PlayerPath()).dump().size(), 48u);
    // The rating of 20, loaded and saved above, is absent from the profile, while name, country
    // and user id stay.
    EXPECT_EQ(Stored(ProfilePath()), R"({"missionLevel": 3, "playerIcon": 0, "userId": 5,
                                         "username": "Mo", "promoCode": "", "country": "SE"})"_json);
}

TEST_F(Gateway, ALeaderWhoDeletesTheAccountFreesEveryMember) {
    JoinClub(ClubMemberRole::Leader);
    TakeTheTown();
    // Gives the deletion something to remove under the player's path, so that the null found there
    // later means something.
    SaveCash(5);
    const Task<> deletion = DeleteMyAccount(false);
    Await(deletion);

    // The club is not erased but marked with a text, which starts with a space.
    EXPECT_EQ(Stored(clubsPath / 7 / "DELETED"), " BY THE LEADER");
    for (const char* member : {"deputy", "rookie"}) {
        // Both end without a club and with role 3, although the deputy had role 1.
        EXPECT_EQ(Stored(userProfilesPath / member), R"({"clubId": 0, "clubRole": 3})"_json);
        EXPECT_EQ(Inbox(member)["name"], "YOUR CLUB HAS BEEN DISBANDED BY ITS LEADER!");
    }
    for (const DatabasePath& gone :
         {PlayerPath(), ProfilePath(), takenUsernamesPath, townHoldersPath / PLAYER_ID}) {
        EXPECT_EQ(Stored(gone), nullptr) << gone.Text();
    }
    EXPECT_FALSE(services::Auth().CurrentUser());
    EXPECT_TRUE(App::IsQuitting());
}

// The club's list has been changed while the device was away.
TEST_F(Gateway, AProfileThatStillSaysLeaderLeavesTheClubAsAMember) {
    JoinClub(ClubMemberRole::Member);
    // The profile in memory claims the leadership while the stored list says member. The list
    // decides, so the club must not be disbanded.
    PlayerProfileManager::instance->LoadUser(
        {.username = "Mo", .clubId = 7, .clubRole = ClubMemberRole::Leader});
    Await(DeleteMyAccount(false));

    EXPECT_EQ(Stored(clubsPath / 7 / "DELETED"), nullptr);
    // Only the player's own entry has left the list.
    EXPECT_EQ(Stored(clubMembersPath / 7), R"({"deputy": 1, "rookie": 3})"_json);
    EXPECT_EQ(Stored(userProfilesPath / "deputy"), R"({"clubId": 7, "clubRole": 1})"_json);
    EXPECT_EQ(Inbox("deputy"), nullptr);
    EXPECT_EQ(Stored(ProfilePath()), nullptr);
    EXPECT_TRUE(App::IsQuitting());
}

TEST_F(Gateway, DeletingAnAccountWithoutANameReleasesNobodyElses) {
    // The player has not saved a name here, so there is no reservation to release and the other
    // one must stay.
    backend.Set("TakenUsernames/Other/firebaseId", "other");
    Await(DeleteMyAccount(false));
    EXPECT_EQ(Stored(takenUsernamesPath).size(), 1u);
    EXPECT_TRUE(App::IsQuitting());
}

TEST_F(Gateway, RestartingTheTutorialKeepsTheAccountAndItsName) {
    JoinClub(ClubMemberRole::Member);
    SaveCash(5);
    SavePlayerMissionLevel(2);
    // With true the player's progress goes but the account remains.
    Await(DeleteMyAccount(true));
    // A late save of the running game: the single key counted below shows that it was dropped.
    SaveCash(6);

    const json saved = Stored(PlayerPath());
    EXPECT_EQ(saved.size(), 1u);
    EXPECT_TRUE(
        saved["thisHasToBeSaved"]["timestampWhenTheUserHadToRestartTheTutorial"].is_number());
    EXPECT_EQ(Stored(ProfilePath() / "missionLevel"), nullptr);
    EXPECT_EQ(Stored(clubMembersPath / 7 / PLAYER_ID), nullptr);
    // The name still leads to the player, unlike after a full deletion.
    EXPECT_EQ(Await(ReadUsernameHolder("Mo")), PLAYER_ID);
}

}  // namespace
}  // namespace game::RealtimeSaveManager
