/*
 * Turns stored values into roles and club keys and looks them up, giving `Outsider` or an empty
 * key for whatever names none, so that callers refuse by default.
 */
#include "backend/rules/clubs.h"

#include "backend/tree/database.h"

#include <nlohmann/json.hpp>

namespace backend {

ClubRole RoleFrom(const Json& value) {
    const std::int64_t role = IntegerOf(value).value_or(-1);
    // `Member` (3) is the last role that can be stored. A stored 4 is treated as unknown, which
    // comes to `Outsider` all the same.
    const bool known = role >= 0 && role <= static_cast<int>(ClubRole::Member);
    return known ? static_cast<ClubRole>(role) : ClubRole::Outsider;
}

std::string ClubKey(const Json& id) {
    const std::int64_t number = IntegerOf(id).value_or(0);
    return number > 0 ? std::to_string(number) : std::string();
}

ClubRole RoleIn(Database& database, const std::string& club, const std::string& uid) {
    if (club.empty()) {
        return ClubRole::Outsider;
    }
    return RoleFrom(database.Leaf(Path("ClubMembers") / club / uid));
}

std::string ClaimedClub(Database& database, const std::string& uid) {
    return ClubKey(database.Leaf(Path("UserProfiles") / uid / "clubId"));
}

bool IsLiveClub(Database& database, const std::string& club) {
    const Path record = Path("Clubs") / club;
    return database.Exists(record) && !database.Exists(record / "DELETED");
}

std::string FounderKey(const std::string& club) {
    return "founder/" + club;
}

}  // namespace backend
