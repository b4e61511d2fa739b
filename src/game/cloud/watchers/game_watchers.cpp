#include "game/cloud/watchers/game_watchers.h"

#include "engine/base/fresh_start.h"
#include "engine/base/scope_exit.h"
#include "engine/scene/scenes.h"
#include "game/cloud/gateway/club_saves.h"
#include "game/cloud/gateway/paths.h"
#include "game/cloud/gateway/reads.h"
#include "game/cloud/gateway/write_fence.h"
#include "game/cloud/load/app_version.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/clock/time_manager.h"
#include "game/core/profile/player_profile_manager.h"

namespace game {
namespace {

using namespace RealtimeSaveManager;
using services::Snapshot;

void RestartWhen(const Lifetime* owner, const DatabasePath& path,
                 bool (*mustStop)(const Snapshot&)) {
    path.Ref().OnValue(owner, [mustStop](const Snapshot& value) {
        if (mustStop(value)) {
            Scenes::Load("LoginScene");
        }
    });
}

// Hands a key of the profile to its setter. The setter saves, and saving what was just heard could
// undo a newer value and echo for ever, so that one write is dropped.
void FollowProfile(const Lifetime* owner, std::string_view key, void (*apply)(const Snapshot&)) {
    const DatabasePath path = ProfilePath() / key;
    path.Ref().OnValue(owner, [path, apply](const Snapshot& value) {
        if (value.Exists() && LoadManager::IsGameLoaded()) {
            WriteFence::Raise(path);
            const ScopeExit lower([&path] { WriteFence::Lower(path); });
            apply(value);
        }
    });
}

}  // namespace

MaintenanceChecker::MaintenanceChecker() {
    RestartWhen(this, maintenancePath, [](const Snapshot& flag) { return flag.Bool(true); });
}

VersionChecker::VersionChecker() {
    RestartWhen(this, minimumVersionPath, [](const Snapshot& minimum) {
        return !minimum.Exists() || IsOlderVersion(AppVersion(), minimum.Text());
    });
}

BanChecker::BanChecker() {
    RestartWhen(this, ProfilePath() / "isBanned", [](const Snapshot& flag) { return flag.Bool(); });
}

RankListsUpdateTimerListener::RankListsUpdateTimerListener() {
    rankListsLastUpdateTimestampPath.Ref().OnValue(this, [this](const Snapshot& timestamp) {
        lastUpdate = RealtimeSaveManager::Int64Or(timestamp, lastUpdate);
        Apply();
    });
}

void RankListsUpdateTimerListener::Apply() const {
    if (TimeManager::instance) {
        TimeManager::instance->rankListsUpdateTimerTimestamp = lastUpdate;
    }
}

ClubIdChecker::ClubIdChecker() {
    FollowProfile(this, "clubId", [](const Snapshot& clubId) {
        if (clubId.Int64() != PlayerProfileManager::instance->ClubId()) {
            PlayerProfileManager::instance->SetClubId(clubId.Int64());
        }
    });
    FollowProfile(this, "clubRole", [](const Snapshot& role) {
        PlayerProfileManager::instance->SetClubRole(static_cast<ClubMemberRole>(role.Int()));
    });
    settling = Settle();
}

namespace {

// The profile, as it is now, still names `clubId`.
Handle<PlayerProfileManager> StillIn(std::int64_t clubId) {
    const Handle<PlayerProfileManager> profile = PlayerProfileManager::instance;
    return profile && profile->ClubId() == clubId ? profile : Handle<PlayerProfileManager>();
}

// Another member that the list names as leader, and whose profile names the club.
std::optional<User> OtherLeader(const std::vector<ClubMember>& list,
                                const std::vector<User>& members) {
    for (const User& member : members) {
        const auto entry = std::ranges::find(list, member.firebaseId, &ClubMember::firebaseId);
        if (member.firebaseId != PLAYER_ID && entry != list.end() &&
            entry->role == ClubMemberRole::Leader) {
            return member;
        }
    }
    return std::nullopt;
}

// The club's own list and record are the truth, and the profile follows them. What a leader does to
// others first is finished, as nobody else may: the release of the members of a club marked as
// disbanded, and a hand-over once the successor leads and the profile has given the lead up.
Task<> BringIntoLine(std::int64_t clubId) {
    const Snapshot record = co_await (clubsPath / clubId).Read();
    const std::vector<ClubMember> list = co_await ReadClubMembers(clubId);
    const auto entry = std::ranges::find(list, PLAYER_ID, &ClubMember::firebaseId);
    const bool listed = entry != list.end();
    const bool leads = listed && entry->role == ClubMemberRole::Leader;

    if (record.HasChild("DELETED")) {
        if (leads) {
            co_await ReleaseDisbandedMembers(co_await ReadClubProfiles(clubId, list));
        }
    } else if (listed) {
        const Handle<PlayerProfileManager> profile = StillIn(clubId);
        if (!profile || profile->ClubRole() == entry->role) {
            co_return;
        }
        const std::vector<User> members =
            leads ? co_await ReadClubProfiles(clubId, list) : std::vector<User>();
        const std::optional<User> successor = OtherLeader(list, members);
        if (!successor) {
            if (const auto stillIn = StillIn(clubId)) {
                stillIn->SetClubRole(entry->role);
            }
            co_return;
        }
        co_await LeaveToSuccessor(clubId, *successor, members);
    }
    if (const auto profile = StillIn(clubId)) {
        profile->LeaveClub(clubId);
    }
}

}  // namespace

// Once a run, at its first load: a club action that a kill cut off between its writes is finished
// or undone here. A reload does not cut one off, so it need not look again.
Task<> ClubIdChecker::Settle() {
    const std::int64_t clubId = PlayerProfileManager::instance->ClubId();
    if (clubId == 0) {
        co_return;
    }
    const Task<> bringing = BringIntoLine(clubId);
    co_await bringing.Settled();
    if (bringing.Failed()) {
        Log::Warning("The membership of club {} could not be checked: {}", clubId,
                     bringing.ErrorMessage());
    }
}

namespace {

// Made at the first start and kept until the player changes, also across reloads.
std::unique_ptr<GameWatchers>& Running() {
    static std::unique_ptr<GameWatchers> running;
    return running;
}

const engine::FreshStart freshStart([] { Running().reset(); });

}  // namespace

void GameWatchers::Start() {
    std::unique_ptr<GameWatchers>& running = Running();
    if (!running || running->playerId != PLAYER_ID) {
        running = std::make_unique<GameWatchers>();
        running->playerId = PLAYER_ID;
    }
    running->rankLists.Apply();
}

}  // namespace game
