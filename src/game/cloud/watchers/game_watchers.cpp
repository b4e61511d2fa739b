#include "game/cloud/watchers/game_watchers.h"

#include "engine/base/fresh_start.h"
#include "engine/base/scope_exit.h"
#include "engine/scene/scenes.h"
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
