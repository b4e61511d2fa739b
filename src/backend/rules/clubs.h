#pragma once

#include "backend/tree/value.h"

namespace backend {

class Database;

// Lower is mightier. `Outsider` is never stored.
enum class ClubRole { Leader, CoLeader, Officer, Member, Outsider };

// The role that a stored value names; `Outsider` if it names none.
ClubRole RoleFrom(const Json& value);
// A club's key for an id in a record; empty for no club.
std::string ClubKey(const Json& id);

// The role in ClubMembers, which alone gives rights.
ClubRole RoleIn(Database& database, const std::string& club, const std::string& uid);
// The club that a profile names. Players write their own, so this proves nothing by itself.
std::string ClaimedClub(Database& database, const std::string& uid);
// Whether the club has been founded and not disbanded.
bool IsLiveClub(Database& database, const std::string& club);

// The private record of who wrote a new club, kept until they take their place as its leader.
std::string FounderKey(const std::string& club);

}  // namespace backend
