/*
 * Decides who may read and write the records of clubs: members, join requests, chats, purchases
 * and fights. Roles come from ClubMembers through `RoleIn`; the club named in a profile merely
 * tells where to look. Ways into a club run through `MayJoin` and `MayAccept`, and changes of rank
 * through `Outranks` and `MayAssign`, so that the member list and the profile fields follow the
 * same order. The comparisons lean on the order of `ClubRole`, where a smaller value ranks higher
 * and `Outsider` comes last.
 */
#include "backend/rules/clubs.h"
#include "backend/rules/conditions.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace backend::conditions {
namespace {

using enum ClubRole;

constexpr std::int64_t GLOBAL_CHAT = 1;
constexpr int OPEN_TO_ALL = 0;

ClubRole MyRole(const Access& access, const std::string& club) {
    return RoleIn(access.database, club, access.me);
}

bool IsFounder(const Access& access, const std::string& club) {
    return access.database.Record(FounderKey(club)) == access.me;
}

bool IsUnusedClubId(Database& database, const std::string& club) {
    // A key that is no integer counts as 0 and fails, as does 1, the global chat's, so 2 is the
    // lowest id that a club can have. Members left without a club record also count as use, or a
    // newcomer could become their leader.
    return IntegerKey(club).value_or(0) > GLOBAL_CHAT && !database.Exists(Path("Clubs") / club) &&
           !database.Exists(Path("ClubMembers") / club);
}

bool IsInvited(const Access& access, const std::string& club) {
    const Json inbox = access.database.Get(Path("UserNotifications") / access.me);
    return std::any_of(inbox.begin(), inbox.end(), [&](const Json& notification) {
        return ChildOf(notification, "type") == NotificationType::Club &&
               ChildOf(notification, "clubNotificationType") == ClubNotificationType::Invited &&
               ClubKey(ChildOf(notification, "clubId")) == club;
    });
}

bool MayJoin(const Access& access, const std::string& club) {
    const Json availability = access.database.Leaf(Path("Clubs") / club / "clubAvailability");
    // A missing availability is null and not 0, so such a club counts as closed and takes an
    // invitation.
    return IsLiveClub(access.database, club) &&
           (availability == OPEN_TO_ALL || IsInvited(access, club));
}

// An old request must not pull a player out of the club that they have joined since.
bool MayAccept(const Access& access, const std::string& club, const std::string& applicant) {
    Database& database = access.database;
    // Greater values rank lower, so this turns away `Member` and `Outsider`.
    if (MyRole(access, club) > Officer || !IsLiveClub(database, club)) {
        return false;
    }
    // The claimed club stands in the way only if ClubMembers confirms it and the club is live. A
    // player who asked to join 5 and has since entered 7 cannot be pulled into 5, but a stale
    // claim to 7 does not hold them back.
    const std::string current = ClaimedClub(database, applicant);
    if (current != club && RoleIn(database, current, applicant) != Outsider &&
        IsLiveClub(database, current)) {
        return false;
    }
    const Json requests = database.Get(Path("ClubJoinRequests") / club);
    return std::any_of(requests.begin(), requests.end(), [&](const Json& request) {
        return ChildOf(request, "playerId") == applicant;
    });
}

// `theirs` is `Outsider` when a kick has already removed the entry.
bool Outranks(ClubRole mine, ClubRole theirs) {
    // A co-leader (1) outranks an officer (2) but not another co-leader. An officer outranks
    // nobody here, although a member's value is greater, so removing people takes at least a
    // co-leader.
    return mine <= CoLeader && mine < theirs;
}

// Only the leader can raise someone to their own rank, which is how a club is handed over.
bool MayAssign(ClubRole mine, ClubRole theirs, ClubRole assigned) {
    if (theirs == Outsider || assigned == Outsider || mine > Officer) {
        return false;
    }
    // Writing the same role again passes without outranking. Otherwise a co-leader (1) can make a
    // member (3) an officer (2), since 2 > 1, but not a co-leader; the leader alone can give a
    // role equal to their own.
    return assigned == theirs || (Outranks(mine, theirs) && (assigned > mine || mine == Leader));
}

bool MayChangeOwnEntry(const Access& access, ClubRole wanted) {
    const std::string& club = access.Subject();
    // This comes before the look at the current role because a founder has no entry in ClubMembers
    // yet.
    if (wanted == Leader && (IsFounder(access, club) || IsUnusedClubId(access.database, club))) {
        return true;
    }
    const ClubRole mine = MyRole(access, club);
    if (mine == Outsider) {
        return wanted == Member && MayJoin(access, club);
    }
    // A member may keep their rank or step down, as from officer (2) to member (3), but not up.
    // Leaving is a write of null, which `MembershipChange` allows before it gets here.
    return wanted >= mine && wanted != Outsider;
}

std::array<std::string, 2> ClubsInFight(const Access& access) {
    // The first two keys name the fight, however deep the rule's own node lies. A missing club id
    // becomes an empty key, for which `RoleIn` gives `Outsider`, so it lets nobody in.
    const Path fight = access.path.Prefix(2);
    return {ClubKey(access.database.Leaf(fight / "club1Id")),
            ClubKey(access.database.Leaf(fight / "club2Id"))};
}

bool IsInAny(const Access& access, const auto& clubs) {
    return std::ranges::any_of(
        clubs, [&](const std::string& club) { return MyRole(access, club) != Outsider; });
}

}  // namespace

bool ClubMember(const Access& access) {
    return MyRole(access, access.Subject()) != Outsider;
}

bool FounderLeaderOrRating(const Access& access) {
    const std::string& club = access.Subject();
    const Json before = access.Before();
    const Json after = access.After();
    if (MyRole(access, club) == Leader || IsUnusedClubId(access.database, club)) {
        // The DELETED mark can be added but not taken away, so a disbanded club stays disbanded
        // even for its leader.
        const bool revives = before.contains("DELETED") && !after.contains("DELETED");
        return ClubKey(ChildOf(after, "clubId")) == club && GivesNoRank(before, after) && !revives;
    }
    // Other members can change the rating alone. `DifferOnlyIn` is false unless both sides are
    // objects, so they can neither create the record nor remove it.
    return ClubMember(access) && ChildOf(after, "clubRating").is_number() &&
           DifferOnlyIn(before, after, {"clubRating"});
}

bool NameClaimByLeader(const Access& access) {
    const Json before = access.Before();
    const Json after = access.After();
    const std::string club = TextOf(ChildOf(after, "clubName"));
    // The claim must hold a single child, whose value is a club's id despite being called
    // clubName. A claim that exists can only be written again as it is, and since null has size 0,
    // it cannot be removed by this rule.
    return after.size() == 1 && IntegerKey(club) && (before.is_null() || before == after) &&
           (MyRole(access, club) == Leader || IsFounder(access, club));
}

bool MembershipChange(const Access& access) {
    if (!access.AimsAtRuleNode()) {
        return false;
    }
    const std::string& club = access.Subject();
    // Null names no role and so gives `Outsider`; the branches below test for null first to tell a
    // removal from a bad value.
    const ClubRole wanted = RoleFrom(access.value);
    if (NamedPlayer(access)) {
        return access.value.is_null() || MayChangeOwnEntry(access, wanted);
    }
    const ClubRole mine = MyRole(access, club);
    const ClubRole theirs = RoleIn(access.database, club, access.Key());
    if (access.value.is_null()) {
        return Outranks(mine, theirs);
    }
    // Someone who is not in the club yet can only come in as `Member`, and only with a join
    // request on record.
    if (theirs == Outsider) {
        return wanted == Member && MayAccept(access, club, access.Key());
    }
    return MayAssign(mine, theirs, wanted);
}

bool OwnerOrManagerSettingClub(const Access& access) {
    const std::string& player = access.Subject();
    if (Owner(access) || !access.AimsAtRuleNode()) {
        return Owner(access);
    }
    // Any value but 0 is taken as bringing the player into that club. Null goes this way too,
    // yields an empty key and is refused, as nobody has a role there.
    if (access.value != 0) {
        return MayAccept(access, ClubKey(access.value), player);
    }
    // Clearing the club works before or after the kick itself: once the entry is gone the player's
    // role is `Outsider`, which a leader or co-leader still outranks.
    const std::string club = ClaimedClub(access.database, player);
    return Outranks(MyRole(access, club), RoleIn(access.database, club, player));
}

bool OwnerOrManagerSettingRole(const Access& access) {
    Database& database = access.database;
    const std::string& player = access.Subject();
    if (Owner(access) || !access.AimsAtRuleNode()) {
        return Owner(access);
    }
    const ClubRole wanted = RoleFrom(access.value);
    const std::string club = ClaimedClub(database, player);
    const ClubRole theirs = RoleIn(database, club, player);
    if (theirs != Outsider) {
        return MayAssign(MyRole(access, club), theirs, wanted);
    }
    // On the way in or out, the player is in no club that could say who manages them.
    const std::string myClub = club.empty() ? ClaimedClub(database, access.me) : club;
    // With the club already cleared to 0, the manager's own club is asked instead. The profile
    // must exist, so that setting a role does not bring a bare one into being.
    return wanted == Member && MyRole(access, myClub) <= Officer &&
           database.Exists(access.path.Prefix(2));
}

bool ApplicantOrReviewer(const Access& access) {
    const ClubRole mine = MyRole(access, access.Subject());
    if (mine == Outsider) {
        // Members read these into their inboxes, where another kind of notification might pay.
        return IsPush(access) && ChildOf(access.value, "playerId") == access.me &&
               ChildOf(access.value, "type") == NotificationType::Club &&
               ChildOf(access.value, "clubNotificationType") == ClubNotificationType::Requested &&
               IsLiveClub(access.database, access.Subject());
    }
    const Json after = access.After();
    // Insiders from officer up can remove a request or change its "seen". They cannot add one,
    // because there is no object before the write for `DifferOnlyIn` to compare.
    return mine <= Officer && (after.is_null() || DifferOnlyIn(access.Before(), after, {"seen"}));
}

bool ChatReader(const Access& access) {
    return IntegerKey(access.Subject()) == GLOBAL_CHAT || ClubMember(access);
}

bool ChatSender(const Access& access) {
    return ChatReader(access) && IsPush(access) && ChildOf(access.value, "userId") == access.me;
}

bool GiftBuyer(const Access& access) {
    return ClubMember(access) && IsPush(access) && ChildOf(access.value, "playerId") == access.me;
}

bool Fighter(const Access& access) {
    return IsInAny(access, ClubsInFight(access));
}

bool FighterSettingNumber(const Access& access) {
    // The node above must exist already: a result needs its fight, and a possession its fight's
    // node. Asking for a number also rules out removal.
    return access.After().is_number() && Fighter(access) &&
           access.database.Exists(access.path.Prefix(access.ruleDepth - 1));
}

bool FighterContributing(const Access& access) {
    // The club is the key just before the player's. In ClubFights/{f}/contributionLists/{c}/{u}
    // the rule's depth is 5, so this is `path[3]`; `Subject` would give the fight.
    const std::string& club = access.path[access.ruleDepth - 2];
    return NamedPlayer(access) && access.After().is_number() && MyRole(access, club) != Outsider &&
           std::ranges::count(ClubsInFight(access), club) > 0;
}

bool EitherClub(const Access& access) {
    // A key without two sides gives an empty list, and so admits nobody.
    return IsInAny(access, SidesOf(access.Subject()));
}

bool EitherClubAddingOne(const Access& access) {
    return EitherClub(access) && AddsOne(access);
}

}  // namespace backend::conditions
