/*
 * Answers questions of rank by comparing the values of ClubMemberRole, where a lower value is a
 * higher rank, so reordering that enum would change every rule.
 */
#include "game/clubs/members/member_rules.h"

#include <algorithm>

namespace game::MemberRules {

using enum ClubMemberRole;

bool Outranks(ClubMemberRole mine, ClubMemberRole theirs) {
    return mine < theirs;
}

bool CanKick(ClubMemberRole mine, ClubMemberRole theirs) {
    return mine <= CoLeader && Outranks(mine, theirs);
}

bool CanPromote(ClubMemberRole mine, ClubMemberRole theirs) {
    // With mine at 0, a member at 2 can rise to 1, but one at 1 can't, as 1 > 0 + 1 is false.
    return theirs <= Member && static_cast<int>(theirs) > static_cast<int>(mine) + 1;
}

bool CanDemote(ClubMemberRole mine, ClubMemberRole theirs) {
    return theirs < Member && Outranks(mine, theirs);
}

void SortMembers(std::vector<User>& members) {
    std::ranges::stable_sort(members, [](const User& a, const User& b) {
        return a.clubRole != b.clubRole ? a.clubRole < b.clubRole : a.MMR > b.MMR;
    });
}

std::vector<User> Successors(std::vector<User> members) {
    std::erase_if(members, [](const User& member) { return member.clubRole != CoLeader; });
    // Only one role is left, so this orders by rating alone.
    SortMembers(members);
    return members;
}

}  // namespace game::MemberRules
