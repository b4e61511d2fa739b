#include "game/cloud/gateway/account.h"

#include "engine/base/fresh_start.h"
#include "engine/base/scope_exit.h"
#include "engine/scene/app.h"
#include "game/cloud/gateway/realtime_save_manager.h"
#include "game/cloud/gateway/write_fence.h"
#include "game/cloud/load/load_manager.h"
#include "game/cloud/load/loaded_game.h"
#include "game/cloud/sign_in/firebase_auth_manager.h"
#include "game/core/clock/time_manager.h"
#include "game/core/notifications/local_notifications.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "services/services.h"

namespace game::RealtimeSaveManager {
namespace {

constexpr int FIRST_LEVEL_AFTER_TUTORIAL = 3;

bool deletingAccount = false;

const engine::FreshStart freshStart([] { deletingAccount = false; });

// A node, and what a reset leaves in its place.
struct Replacement {
    DatabasePath node;
    services::Value value;
};

// The running game is kept out of the node from now on, unless this fails.
Task<> Replace(Replacement replacement) {
    WriteFence::Raise(replacement.node);
    try {
        co_await replacement.node.Ref().Set(replacement.value);
    } catch (const std::exception&) {
        WriteFence::Lower(replacement.node);
        throw;
    }
}

// All in one frame, so that a crash cannot leave half a reset behind.
Task<> Reset(const std::vector<Replacement>& replacements) {
    std::vector<Task<>> writes;
    for (const Replacement& replacement : replacements) {
        writes.push_back(Replace(replacement));
    }
    return AllSucceed(writes);
}

Task<> RestartTutorial() {
    const auto mark = services::Value::FromRawJson(
        R"({"thisHasToBeSaved":{"timestampWhenTheUserHadToRestartTheTutorial":{".sv":"timestamp"}}})");
    return Reset({
        {PlayerPath(), mark},
        {ProfilePath() / "missionLevel", nullptr},
        {ProfilePath() / "missionSublevel", nullptr},
    });
}

Task<> EraseAccount(std::string username) {
    AnalyticsManager::SendGoogleAnalytics("accountDeleted");
    std::vector<Replacement> removals = {
        {PlayerPath(), nullptr},
        {ProfilePath(), nullptr},
        {userNotificationsPath / PLAYER_ID, nullptr},
    };
    if (IsValidKey(username)) {
        removals.push_back({takenUsernamesPath / username, nullptr});
    }
    // Last, as it is what lets this device write the rest.
    removals.push_back({townHoldersPath / PLAYER_ID, nullptr});
    co_await Reset(removals);
    FirebaseAuthManager::OnSignOut();
    App::Quit();
}

// The club's own list says who leads it, not a profile that may not have heard yet of a change made
// while the device was away. A player who may not disband the club leaves it as a member does.
Task<> LeaveClubForGood(User player) {
    bool leads = false;
    if (player.clubRole == ClubMemberRole::Leader) {
        const std::vector<ClubMember> members = co_await ReadClubMembers(player.clubId);
        leads = std::ranges::any_of(members, [](const ClubMember& member) {
            return member.firebaseId == PLAYER_ID && member.role == ClubMemberRole::Leader;
        });
    }
    co_await (leads ? DisbandClub(player.clubId) : DeleteClubMember(player.clubId, PLAYER_ID));
}

}  // namespace

void TakeTheTown() {
    SaveValue(townHoldersPath, services::Database().ClientName(), "");
}

void SavePlayer() {
    if (!LoadManager::IsGameLoaded() || deletingAccount) {
        return;
    }
    const Handle<TimeManager> clock = TimeManager::instance;
    // Time away that no load has paid yet stays behind the quit time, for the next load to pay.
    if (const std::int64_t owed = LoadManager::instance->UnpaidAbsence(); owed > 0) {
        SaveQuitTimestamp(clock->CurrentTimestamp() - owed);
    } else {
        SaveQuitTimestamp();
    }
    SaveTorchesPerMinuteTimer(clock->torchesPerMinuteCooldownTimer);
    SaveChargesTimer(clock->chargesCooldownTimer);
    SaveClubFightChargesTimer(clock->clubFightChargesCooldownTimer);
    // What was earned up to the new quit time will never be paid again, so it is saved with it.
    clock->OnSave.Raise();
    LocalNotifications::RescheduleReminders();
}

Task<> CountyFinished() {
    std::vector<Replacement> removals;
    for (const auto* key :
         {"gameManager/cash", "buildings", "missions", "randomEvents", "randomEventCandidates"}) {
        removals.push_back({PlayerPath().Below(key), nullptr});
    }
    return Reset(removals);
}

Task<> TutorialFinished() {
    const User& player = PlayerProfileManager::instance->ThisUser();
    const TutorialFinishedUserData profile{
        .missionLevel = FIRST_LEVEL_AFTER_TUTORIAL,
        .playerIcon = player.playerIcon,
        .userId = player.userId,
        .username = player.username,
        .promoCode = player.promoCode,
        .country = player.country,
    };
    const std::string emptySave = fmt::format(R"({{"gameManager":{{"startTimestamp":{}}}}})",
                                              TimeManager::instance->StartTimestamp());
    return Reset({
        {ProfilePath(), services::Value::FromRawJson(ToJson(profile))},
        {PlayerPath(), services::Value::FromRawJson(emptySave)},
    });
}

Task<> DeleteMyAccount(bool tutorial) {
    deletingAccount = true;
    const ScopeExit done([] { deletingAccount = false; });

    const std::string id = PLAYER_ID;
    const User player = PlayerProfileManager::instance->ThisUser();
    if (player.clubId != 0) {
        co_await LeaveClubForGood(player);
    }
    // A reload meanwhile takes the town again and lowers the fences, so the reset waits for its
    // load to be done rather than be written over by it.
    if (!co_await LoadedGameOf(id)) {
        throw Error("another player signed in while the account was being deleted");
    }
    co_await (tutorial ? RestartTutorial() : EraseAccount(player.username));
}

bool IsDeletingAccount() {
    return deletingAccount;
}

}  // namespace game::RealtimeSaveManager
