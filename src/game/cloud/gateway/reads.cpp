/*
 * Fetches shared records once and turns the snapshots into typed values. Absent records become an
 * empty optional or an empty text, while a failed read fails the task. Values written by other
 * clients get more tolerance: a bad role falls back to a default, and a profile that cannot be
 * parsed is reported and left out of the club's list. The name and id lookups read the
 * reservations that profile_saves.cpp writes.
 */
#include "game/cloud/gateway/reads.h"

#include <fmt/format.h>

#include "game/cloud/gateway/paths.h"
#include "game/core/telemetry/exception_manager.h"
#include "services/service_error.h"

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
    // Checks for the id, not for mere existence: a node that holds only other fields does not
    // count as a club.
    if (!club.HasChild("clubId")) {
        co_return std::nullopt;
    }
    co_return FromJson<ClubFirebasePart>(club.RawJson());
}

engine::Task<std::optional<ClubFirebasePart>> ReadLiveClub(std::int64_t clubId) {
    const Snapshot club = co_await (clubsPath / clubId).Read();
    // The presence of the mark is what counts, not its value.
    if (!club.HasChild("clubId") || club.HasChild("DELETED")) {
        co_return std::nullopt;
    }
    co_return FromJson<ClubFirebasePart>(club.RawJson());
}

int IntOr(const Snapshot& stored, int fallback) {
    try {
        // The argument covers a missing value and the catch covers one of the wrong kind. Other
        // exceptions pass through.
        return stored.Int(fallback);
    } catch (const services::ServiceError&) {
        return fallback;
    }
}

std::int64_t Int64Or(const Snapshot& stored, std::int64_t fallback) {
    try {
        return stored.Int64(fallback);
    } catch (const services::ServiceError&) {
        return fallback;
    }
}

namespace {

// A role that another client stored wrongly counts as a plain member's.
ClubMemberRole RoleOf(const Snapshot& entry) {
    constexpr int MEMBER = static_cast<int>(ClubMemberRole::Member);
    const int role = IntOr(entry, MEMBER);
    // Relies on Member being the highest role. Both -1 and MEMBER + 1 become MEMBER, so the cast
    // cannot yield a role without a name.
    return static_cast<ClubMemberRole>(role >= 0 && role <= MEMBER ? role : MEMBER);
}

}  // namespace

engine::Task<std::vector<ClubMember>> ReadClubMembers(std::int64_t clubId) {
    const Snapshot list = co_await (clubMembersPath / clubId).Read();
    std::vector<ClubMember> members;
    for (const Snapshot& entry : list.Children()) {
        // Each entry is keyed by the member's account id and holds the role as its value.
        members.push_back({entry.Key(), RoleOf(entry)});
    }
    co_return members;
}

engine::Task<std::vector<User>> ReadClubProfiles(std::int64_t clubId,
                                                 std::vector<ClubMember> members) {
    // All reads are requested before the first is awaited, so they can overlap. Awaiting them in
    // the order of the requests keeps the order of the list.
    std::vector<engine::Task<Snapshot>> reads;
    for (const ClubMember& member : members) {
        reads.push_back((userProfilesPath / member.firebaseId).Read());
    }
    std::vector<User> users;
    for (const auto& read : reads) {
        // Stands outside the try, so one failed read fails the whole task. Only a profile that
        // arrived but cannot be parsed is skipped.
        const Snapshot profile = co_await read;
        try {
            // The member list and the profiles are separate records and can disagree. For club 7,
            // a listed player whose profile says 9 is left out.
            if (User user = User::FromSnapshot(profile); user.clubId == clubId) {
                users.push_back(std::move(user));
            }
        } catch (const std::exception&) {
            ExceptionManager::SendPurpleError(
                "Failed to load a player in the club member list",
                fmt::format("club id: {}\n\nmember id: {}", clubId, profile.Key()));
        }
    }
    co_return users;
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
    // Must come before the path is built, since the code becomes one of its keys.
    if (!IsValidKey(code)) {
        co_return false;
    }
    const Snapshot entry = co_await (takenPromoCodesPath / code).Read();
    co_return entry.Exists();
}

}  // namespace game::RealtimeSaveManager
