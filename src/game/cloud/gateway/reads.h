#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "game/cloud/records/club_records.h"
#include "game/cloud/records/fight_score.h"
#include "game/cloud/records/user.h"

// One-shot reads of the shared records. A task fails when its read does. Anything else is read
// through the roots of paths.h.
namespace game::RealtimeSaveManager {

engine::Task<std::optional<User>> ReadUser(std::string playerId);

// A disbanded club keeps its record, which only the first of these two finds.
engine::Task<std::optional<ClubFirebasePart>> ReadClub(std::int64_t clubId);
engine::Task<std::optional<ClubFirebasePart>> ReadLiveClub(std::int64_t clubId);
engine::Task<std::vector<ClubMember>> ReadClubMembers(std::int64_t clubId);
// In the list's order, without those who have no profile or whose profile names another club.
engine::Task<std::vector<User>> ReadClubProfiles(std::int64_t clubId,
                                                 std::vector<ClubMember> members);

// The account id that holds a name or a numeric id; empty when it is free.
engine::Task<std::string> ReadUsernameHolder(std::string username);
engine::Task<std::string> ReadUserIdHolder(std::int64_t userId);
// False, without a read, for a code that cannot be a key.
engine::Task<bool> PromoCodeExists(std::string code);

// For what another client stored: a value that is not a whole number counts as `fallback`.
int IntOr(const services::Snapshot& stored, int fallback);
std::int64_t Int64Or(const services::Snapshot& stored, std::int64_t fallback);

}  // namespace game::RealtimeSaveManager
