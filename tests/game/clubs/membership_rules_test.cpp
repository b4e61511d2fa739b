/*
 * Checks the rules around club membership: who may join and when, who may act on whom, how members
 * and successors are ordered, and how a club's name, emblem and search text are made fit for use.
 * Most tests are tables whose rows differ from one another in few values, so that a row shows
 * which rule wins over another.
 */
#include <gtest/gtest.h>

#include "game/cloud/gateway/database_path.h"
#include "game/clubs/directory/club_query.h"
#include "game/clubs/editing/club_form_rules.h"
#include "game/clubs/emblem/emblem_rules.h"
#include "game/clubs/joining/join_rules.h"
#include "game/clubs/members/member_rules.h"

namespace game {
namespace {

using enum ClubAvailability;
using enum ClubMemberRole;

TEST(ClubJoining, RefusalsComeInOrderAndAnInvitationLiftsOnlyRatingAndAvailability) {
    // The order shows where two refusals apply at once: a rating of 499 in a full club is
    // RatingTooLow, and a full club that takes requests is ClubFull. The wait blocks joining, with
    // or without an invitation, but not asking. An availability outside the enum is treated as the
    // strictest one, InviteOnly.
    const struct {
        Applicant applicant;
        ClubAvailability availability;
        int members;
        JoinVerdict verdict;
    } cases[] = {
        {{.rating = 500}, OpenToAll, 49, JoinVerdict::Join},
        {{.inClub = true, .invited = true}, OpenToAll, 50, JoinVerdict::AlreadyInAClub},
        {{.rating = 499}, OpenToAll, 50, JoinVerdict::RatingTooLow},
        {{.rating = 500}, RequestOnly, 50, JoinVerdict::ClubFull},
        {{.rating = 500, .waitLeft = 1}, RequestOnly, 1, JoinVerdict::Request},
        {{.rating = 500, .waitLeft = 1}, OpenToAll, 1, JoinVerdict::TooSoon},
        {{.rating = 500}, InviteOnly, 1, JoinVerdict::InviteOnly},
        {{.rating = 500}, static_cast<ClubAvailability>(7), 1, JoinVerdict::InviteOnly},
        {{.invited = true}, InviteOnly, 1, JoinVerdict::Join},
        {{.invited = true}, RequestOnly, 1, JoinVerdict::Join},
        {{.invited = true}, InviteOnly, 50, JoinVerdict::ClubFull},
        {{.invited = true, .waitLeft = 1}, InviteOnly, 1, JoinVerdict::TooSoon},
    };
    for (const auto& test : cases) {
        const ClubFirebasePart club{.minMMR = 500, .clubAvailability = test.availability};
        // The difference of the pointers is the row's index, which names the failing case.
        EXPECT_EQ(JudgeJoin(test.applicant, club, test.members), test.verdict) << &test - cases;
    }
}

TEST(ClubJoining, TheWaitIsADayLessTheTimeBeforeTheStartRoundedAndTheTimeSince) {
    // Join times and the start are in milliseconds, the time since the start and the result in
    // seconds. Just the part up to the start is rounded: 56,399.6 becomes 56,400, and half a
    // second later 56,399.5 is left. A wait that has run out is 0 and never negative.
    constexpr std::int64_t START = 1'767'614'400'000;
    constexpr std::int64_t DAY = 86'400'000;
    const struct {
        std::int64_t joinedBeforeStart;  // Milliseconds.
        float secondsSinceStart;
        float left;
    } cases[] = {
        {30'000'500, 12.0f, 56'388},  // 56,399.5 rounds to the even 56,400.
        {30'001'500, 12.0f, 56'386},  // 56,398.5 rounds to the even 56,398.
        {30'000'400, 0.5f, 56'399.5f},
        {DAY - 1000, 0.5f, 0.5f},
        {DAY - 1000, 2, 0},
        {DAY, 0, 0},
        {START, 0, 0},  // Never joined.
    };
    for (const auto& test : cases) {
        EXPECT_EQ(JoinWaitLeft(START - test.joinedBeforeStart, START, test.secondsSinceStart),
                  test.left)
            << &test - cases;
    }
}

TEST(ClubMembers, WhoMayKickPromoteAndDemoteWhom) {
    // The three places stand for kick, promote and demote. Nobody is raised to the rank of the one
    // who acts, so a co-leader can't promote an officer, and a plain member has no lower rank to
    // be demoted to.
    const struct {
        ClubMemberRole mine;
        ClubMemberRole theirs;
        std::string_view allowed;
    } cases[] = {
        {Leader, CoLeader, "K-D"}, {Leader, Officer, "KPD"},    {Leader, Member, "KP-"},
        {CoLeader, Leader, "---"}, {CoLeader, CoLeader, "---"}, {CoLeader, Officer, "K-D"},
        {CoLeader, Member, "KP-"}, {Officer, Member, "---"},
    };
    for (const auto& [mine, theirs, allowed] : cases) {
        const std::string found{MemberRules::CanKick(mine, theirs) ? 'K' : '-',
                                MemberRules::CanPromote(mine, theirs) ? 'P' : '-',
                                MemberRules::CanDemote(mine, theirs) ? 'D' : '-'};
        EXPECT_EQ(found, allowed) << static_cast<int>(mine) << " on " << static_cast<int>(theirs);
    }
}

TEST(ClubMembers, AreOrderedByRoleThenRatingAndTiesKeepTheirPlaces) {
    std::vector<User> members = {
        {.username = "a", .MMR = 5000, .clubRole = Officer},
        {.username = "b", .MMR = 900, .clubRole = CoLeader},
        {.username = "c", .MMR = 1200, .clubRole = CoLeader},
        {.username = "d", .MMR = 1200, .clubRole = CoLeader},
        {.username = "e", .MMR = 0, .clubRole = Leader},
    };
    const auto names = [](const std::vector<User>& users) {
        std::string joined;
        for (const User& user : users) {
            joined += user.username;
        }
        return joined;
    };
    // Successors orders the co-leaders itself, as the list is still unsorted here. It leaves out
    // the leader and also the officer, though his 5000 is the highest rating.
    EXPECT_EQ(names(MemberRules::Successors(members)), "cdb");
    MemberRules::SortMembers(members);
    // Role outweighs rating, so the leader with 0 comes first and the officer with 5000 last; c
    // stays before d, its equal.
    EXPECT_EQ(names(members), "ecdba");
}

TEST(ClubForm, EveryNameHasAKeyOfItsOwn) {
    EXPECT_EQ(ClubForm::NameKey("Väst Ultras 1"), "Väst Ultras 1");
    // The database refuses keys that hold a dot, slash, dollar sign, hash, bracket or control
    // character.
    EXPECT_TRUE(IsValidKey(ClubForm::NameKey("../a.$#[]\n")));
    // The escape sign has to be escaped too. Otherwise a club whose real name is the escaped form
    // of a.b would share that club's key.
    EXPECT_NE(ClubForm::NameKey("a.b"), ClubForm::NameKey(ClubForm::NameKey("a.b")));
}

TEST(ClubEmblem, AFlagSchemeLocksTheColoursThatItDoesNotUse) {
    // One row for each scheme and one character for each slot, with x for a slot in use. The loops
    // run to the emblem's own counts, so a new scheme or slot needs its entry here, or the test
    // reads past the table.
    const std::string_view open[] = {"x--xx", "xx-xx", "xx-xx", "xxxxx", "xx-xx", "xx-xx"};
    for (int scheme = 0; scheme < Emblem::FLAG_SCHEMES; ++scheme) {
        for (int slot = 0; slot < std::ssize(Emblem::COLOR_SLOTS); ++slot) {
            EXPECT_EQ(Emblem::UsesSlot(scheme, slot), open[scheme][slot] == 'x') << scheme;
        }
    }
}

TEST(ClubDirectory, TypedTextStaysOneValueOfTheQuery) {
    // A bare ampersand would start another parameter and a hash would end the query.
    EXPECT_EQ(ClubQuery::Filtered(RequestOnly, Location::Local, "GB", "A &b=#"),
              "clubAvailability=1&countryCode=GB&clubName=A%20%26b%3D%23&");
    // A global search drops the country, and an empty name adds no parameter.
    EXPECT_EQ(ClubQuery::Filtered(OpenToAll, Location::Global, "GB", ""), "clubAvailability=0&");
}

}  // namespace
}  // namespace game
