#include "game/cloud/gateway/reads.h"

#include "game/cloud/gateway/paths.h"

namespace game::RealtimeSaveManager {

using services::Snapshot;

engine::Task<std::optional<User>> ReadUser(std::string playerId) {
    const Snapshot profile = co_await (userProfilesPath / playerId).Read();
    if (!profile.Exists()) {
        co_return std::nullopt;
    }
    co_return User::FromSnapshot(profile);
}

engine::Task<std::optional<ClubFirebasePart>> ReadClub(std::int64_t clubId) {
    const Snapshot club = co_await (clubsPath / clubId).Read();
    if (!club.HasChild("clubId")) {
        co_return std::nullopt;
    }
    co_return FromJson<ClubFirebasePart>(club.RawJson());
}

engine::Task<std::vector<ClubMember>> ReadClubMembers(std::int64_t clubId) {
    const Snapshot list = co_await (clubMembersPath / clubId).Read();
    std::vector<ClubMember> members;
    for (const Snapshot& entry : list.Children()) {
        members.push_back({entry.Key(), static_cast<ClubMemberRole>(entry.Int())});
    }
    co_return members;
}

engine::Task<std::string> ReadUsernameHolder(std::string username) {
    const Snapshot reservation = co_await (takenUsernamesPath / username).Read();
    co_return reservation.Child("firebaseId").Text();
}

engine::Task<std::string> ReadUserIdHolder(std::int64_t userId) {
    const Snapshot reservation = co_await (takenUserIDsPath / userId).Read();
    co_return reservation.Child("firebaseId").Text();
}

engine::Task<bool> PromoCodeExists(std::string code) {
    if (!IsValidKey(code)) {
        co_return false;
    }
    const Snapshot entry = co_await (takenPromoCodesPath / code).Read();
    co_return entry.Exists();
}

}  // namespace game::RealtimeSaveManager
