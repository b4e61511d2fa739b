#pragma once

#include <vector>

#include "game/cloud/records/user.h"

// Who may do what to whom in a club, and in which order members are listed.
namespace game::MemberRules {

bool Outranks(ClubMemberRole mine, ClubMemberRole theirs);
bool CanKick(ClubMemberRole mine, ClubMemberRole theirs);
// Never to one's own rank.
bool CanPromote(ClubMemberRole mine, ClubMemberRole theirs);
bool CanDemote(ClubMemberRole mine, ClubMemberRole theirs);

// By role, and within a role the best-rated first. Ties keep their order.
void SortMembers(std::vector<User>& members);

// Who can take over from the leader: the co-leaders, the best-rated first.
std::vector<User> Successors(std::vector<User> members);

}  // namespace game::MemberRules
