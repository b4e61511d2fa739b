/*
 * Keeps the player's user record in memory, with the logical level, the purchase flag and the club
 * join requests beside it, and passes changes on to RealtimeSaveManager. The load methods fill
 * these fields without saving, and the user must come first because the logical level is checked
 * against its mission level. Setters change memory before they save or raise an event, so
 * listeners already read the new value. Mission progress drives the logical level, which in turn
 * gives the county.
 */
#include "game/core/profile/player_profile_manager.h"

#include "game/city/map/map_manager.h"
#include "game/cloud/gateway/realtime_save_manager.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/art/sprite_manager.h"
#include "game/core/clock/time_manager.h"
#include "game/core/profile/mission_levels.h"

namespace game {
namespace {

// Three days in milliseconds, the unit of the timestamps it is subtracted from.
constexpr std::int64_t JOIN_REQUEST_LIFETIME = 3 * TimeManager::MILLISECONDS_IN_A_DAY;

}  // namespace

void PlayerProfileManager::LoadUser(User loaded) {
    user = std::move(loaded);
    OnAppearanceChanged.Raise();
}

void PlayerProfileManager::LoadLogicalMissionLevel(int level) {
    const int totalCities = MapManager::TotalCitiesCount();
    // With 30 cities and mission level 40, a saved 7 is kept, since both are second in their
    // county (4 % 3 and 37 % 3 are 1). A saved 8 is third in its county, so it is refused and (40
    // - 3) % 30 + 3 = 10 is taken.
    if (CanBeLogicalLevel(level, user.missionLevel, totalCities)) {
        logicalPlayerMissionLevel = level;
        return;
    }
    // Only memory is corrected here; the saved level stays as it was until
    // SetLogicalPlayerMissionLevel is next called.
    logicalPlayerMissionLevel = LogicalLevelAt(user.missionLevel, totalCities);
    Log::Warning(
        "PlayerProfileManager: logical mission level {} cannot go with mission level {}; "
        "{} is taken",
        level, user.missionLevel, logicalPlayerMissionLevel);
}

void PlayerProfileManager::LoadPlayerClubJoinRequests(const services::Snapshot& snapshot) {
    // A player without saved requests has no snapshot, and the list is then left as it is.
    if (snapshot.Exists()) {
        playerClubJoinRequestList = FromJson<PlayerClubJoinRequestList>(snapshot.RawJson());
    }
}

void PlayerProfileManager::SetUserId(std::int64_t userId) {
    user.userId = userId;
    RealtimeSaveManager::SavePlayerId(userId);
}

void PlayerProfileManager::SetUsername(std::string username) {
    user.username = std::move(username);
    RealtimeSaveManager::SavePlayerUsername(user.username);
}

void PlayerProfileManager::SetUsername(std::string username, std::string oldUsername) {
    user.username = std::move(username);
    RealtimeSaveManager::SavePlayerUsername(user.username, oldUsername);
}

void PlayerProfileManager::SetPlayerIcon(int icon) {
    user.playerIcon = icon;
    RealtimeSaveManager::SavePlayerIcon(icon);
    OnAppearanceChanged.Raise();
}

void PlayerProfileManager::SetCountry(std::string country) {
    user.country = std::move(country);
    user.localRank = 0;
    RealtimeSaveManager::SavePlayerCountry(user.country);
}

void PlayerProfileManager::SetPromoCode(std::string code) {
    user.promoCode = std::move(code);
    // An empty code clears the one in memory but is not saved.
    if (HasPromoCode()) {
        RealtimeSaveManager::SavePlayerPromoCode(user.promoCode);
    }
}

void PlayerProfileManager::SetBoughtAnIapBefore() {
    // The exchange gives back the former flag, so repeated calls save once.
    if (!std::exchange(boughtAnIapBefore, true)) {
        RealtimeSaveManager::SaveBoughtAnIapBefore();
    }
}

const std::string& PlayerProfileManager::GetPlayerIcon(int icon) {
    const auto& icons = SpriteManager::Get().playerIcons;
    // A negative or too large index falls back to 0, so the list must hold at least one icon.
    return icons.at(icon >= 0 && icon < std::ssize(icons) ? icon : 0);
}

void PlayerProfileManager::SetPlayerMissionLevel(int level) {
    user.missionLevel = level;
    RealtimeSaveManager::SavePlayerMissionLevel(level);
    OnAppearanceChanged.Raise();
    // The logical level moves one city a call, however far the mission level jumps. With 30
    // cities, reaching mission level 33 from logical level 32, the last city, leads to 3. Once the
    // two levels differ, setting the same mission level again moves the player another city on, so
    // call this once for each level reached.
    if (logicalPlayerMissionLevel != level) {
        const int totalCities = MapManager::TotalCitiesCount();
        SetLogicalPlayerMissionLevel(
            NextLogicalLevel(logicalPlayerMissionLevel, level, totalCities));
    }
    // Raised last, so that listeners find the logical level already moved; those of
    // OnAppearanceChanged above still see the old one.
    OnLevelledUp.Raise(level);
}

void PlayerProfileManager::SetPlayerMissionSublevel(int sublevel) {
    const int previous = std::exchange(user.missionSublevel, sublevel);
    // A repeated sublevel is ignored, except 1, which is saved and announced each time it is set.
    if (sublevel == previous && sublevel != 1) {
        return;
    }
    RealtimeSaveManager::SavePlayerMissionSublevel(sublevel);
    OnMissionProgress.Raise();
}

// Takes the level unchecked; only the load compares it with the mission level.
void PlayerProfileManager::SetLogicalPlayerMissionLevel(int level) {
    logicalPlayerMissionLevel = level;
    RealtimeSaveManager::SaveLogicalMissionLevel(level);
}

void PlayerProfileManager::SetMissionTotalCount(int count) {
    user.missionTotalCount = count;
    RealtimeSaveManager::SavePlayerMissionTotalCount(count);
}

int PlayerProfileManager::CurrentCounty() const {
    // Counts from 0 to 4 on the map: logical level 25 gives 22 % 15 / 3 = 2. Tutorial levels 1 and
    // 2 give 0 as well, because the division rounds toward zero.
    return CountyOf(logicalPlayerMissionLevel);
}

void PlayerProfileManager::SetPlayerMMR(float mmr) {
    // Kept to two decimals, so 12.346 becomes 12.35, and the rounded value is what gets saved.
    user.MMR = static_cast<float>(Round(mmr * 100.0f)) / 100.0f;
    RealtimeSaveManager::SavePlayerMMR(user.MMR);
}

void PlayerProfileManager::SetPlayerGoonPower(float power) {
    user.goonPower = power;
    // While the game is still loading, the power is only kept in memory.
    if (LoadManager::IsGameLoaded()) {
        RealtimeSaveManager::SavePlayerGoonPower(power);
    }
}

void PlayerProfileManager::SetClubId(std::int64_t clubId) {
    user.clubId = clubId;
    RealtimeSaveManager::SavePlayerClubId(clubId);
    OnAppearanceChanged.Raise();
    OnClubIdSet.Raise();
    if (IsInClub()) {
        OnClubJoined.Raise(1);
    }
}

void PlayerProfileManager::SetClubRole(ClubMemberRole role) {
    user.clubRole = role;
    OnAppearanceChanged.Raise();
    RealtimeSaveManager::SavePlayerClubRole(role);
}

void PlayerProfileManager::LeaveClub(std::int64_t clubId) {
    if (user.clubId == clubId) {
        // The id goes first, so listeners raised by this call still see the old role, but
        // GetClubRankIcon already gives none because IsInClub is false.
        SetClubId(0);
        SetClubRole(ClubMemberRole::Member);
    }
}

void PlayerProfileManager::SetTotalContribution(int points) {
    user.totalContribution = points;
    if (LoadManager::IsGameLoaded()) {
        RealtimeSaveManager::SavePlayerTotalContribution(points);
    }
}

const std::vector<PlayerClubJoinRequest>& PlayerProfileManager::PlayerClubJoinRequests() {
    // Expired requests leave memory here without a save; the next added request saves the
    // shortened list. The reference is to the live list, so adding a request can invalidate
    // iterators into it.
    DropExpiredJoinRequests();
    return playerClubJoinRequestList.playerClubJoinRequests;
}

void PlayerProfileManager::AddPlayerClubJoinRequest(PlayerClubJoinRequest request) {
    DropExpiredJoinRequests();
    playerClubJoinRequestList.playerClubJoinRequests.push_back(request);
    RealtimeSaveManager::SavePlayerClubJoinRequests(playerClubJoinRequestList);
}

void PlayerProfileManager::DropExpiredJoinRequests() {
    const std::int64_t oldest = TimeManager::instance->CurrentTimestamp() - JOIN_REQUEST_LIFETIME;
    // A request exactly three days old is still kept.
    std::erase_if(playerClubJoinRequestList.playerClubJoinRequests,
                  [oldest](const auto& request) { return request.timestamp < oldest; });
}

std::string PlayerProfileManager::GetClubRankIcon(ClubMemberRole role) {
    // Other players' roles come from the database, and may be anything.
    const auto& icons = SpriteManager::Get().clubRankIcons;
    // A negative role turns into a huge unsigned number, so the one comparison below covers both
    // ends of the range.
    const auto index = static_cast<std::size_t>(role);
    return index < icons.size() ? icons[index] : std::string();
}

std::string PlayerProfileManager::GetClubRankIcon() const {
    return IsInClub() ? GetClubRankIcon(user.clubRole) : std::string();
}

void PlayerProfileManager::OnDestroyed() {
    // This event is static and outlives the component, so its listeners must be dropped by hand;
    // the other events go with the object.
    OnClubJoined.Clear();
}

REGISTER_COMPONENT(PlayerProfileManager);

}  // namespace game
