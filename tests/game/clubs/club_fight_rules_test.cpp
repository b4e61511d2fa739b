/*
 * Checks the rules of a club fight: how possession of a stand moves and changes its holder, how
 * the stadium's paths are laid out, who wins when time runs out, which opponents are offered and
 * which colours the clubs wear. A stand's shares add up to 100, and the constructor is given club
 * 1's share and the neutral one, so club 2 has what remains.
 */
#include "game/clubs/fights/club_fight_rules.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

using namespace ClubFightRules;
using enum NodeOwner;

TEST(ClubFightStand, AWinTakesFromNobodyFirstAndCapturesAtSixty) {
    // With 10 yours and 3 neutral, a gain of 5 takes the 3 and then 2 of the opponents' 87,
    // leaving 85. With 96 yours, a gain of 5 stops at 100.
    struct Case {
        int yours, neutral, amount;
        int yoursAfter, opponentsAfter;
        bool captured;
    };
    for (const NodeOwner side : {Club1, Club2}) {
        for (const Case& test : {Case{0, 100, 3, 3, 0, false}, Case{10, 5, 5, 15, 85, false},
                                 Case{10, 3, 5, 15, 85, false}, Case{96, 3, 5, 100, 0, true},
                                 Case{97, 0, 5, 100, 0, true}, Case{56, 0, 3, 59, 41, false},
                                 Case{57, 0, 3, 60, 40, true}}) {
            const int club1 = side == Club1 ? test.yours : 100 - test.yours - test.neutral;
            // The stand starts in the opponents' hands, and they keep it until your share reaches
            // 60: at 59 to 41 it is still theirs.
            ClubFightNode stand({club1, test.neutral, side == Club1 ? Club2 : Club1}, side);
            stand.IncreasePossession(test.amount);

            SCOPED_TRACE(testing::Message() << test.yours << " of club " << int(side));
            EXPECT_EQ(stand.YourPossession(), test.yoursAfter);
            EXPECT_EQ(stand.OpponentPossession(), test.opponentsAfter);
            EXPECT_EQ(stand.IsYours(), test.captured);
            EXPECT_EQ(stand.IsOpponents(), !test.captured);
        }
    }
}

TEST(ClubFightStadium, LooksTheSameFromBothEnds) {
    std::set<std::pair<int, int>> paths;
    for (const auto [from, to] : Connectors()) {
        paths.insert({from, to});
    }
    for (const auto& [from, to] : paths) {
        // Stand n faces stand 10 - n. The ends of a path are swapped as well as mirrored, so a
        // path from 0 to 1 needs one from 9 to 10.
        EXPECT_TRUE(paths.contains({10 - to, 10 - from})) << from << "-" << to;
    }
}

TEST(ClubFightStadium, TimeUpComparesSharesAndNotStandsHeld) {
    // Club 1 holds both stands, yet the shares are 60 to 60. The third stand gives club 2 its one
    // point, 60 to 61, and the fourth gives club 1 two, 62 to 61.
    std::vector<ClubFightNode> stands(2, ClubFightNode({30, 40, Club1}, Club1));
    EXPECT_EQ(ResultByPossession(stands), ClubFightResult::Draw);
    stands.push_back({{0, 99, Neutral}, Club1});
    EXPECT_EQ(ResultByPossession(stands), ClubFightResult::Club2Won);
    stands.push_back({{2, 98, Neutral}, Club1});
    EXPECT_EQ(ResultByPossession(stands), ClubFightResult::Club1Won);
}

TEST(ClubFightOpponents, ComeFromEachThirdEvenOfATinyClub) {
    using Thirds = std::vector<std::set<int>>;
    // The row number is the size of the roster, and each set holds the ratings that may turn up on
    // that card. A single member fills all three cards.
    const std::vector<Thirds> bySize = {
        {{}, {}, {}},    {{0}, {0}, {0}},          {{1}, {1}, {0}},
        {{2}, {1}, {0}}, {{2, 3}, {2, 3}, {0, 1}}, {{4}, {2, 3}, {0, 1}},
    };
    engine::Random random(1);
    std::vector<User> roster;
    for (const Thirds& expected : bySize) {
        Thirds drawn(3);
        // Fifty draws let both candidates of a two-member set appear, and the fixed seed makes the
        // outcome repeatable.
        for (int draw = 0; draw < 50; ++draw) {
            const std::vector<User> matched = MatchedPlayers(roster, random);
            for (std::size_t card = 0; card < matched.size(); ++card) {
                drawn[card].insert(static_cast<int>(matched[card].MMR));
            }
        }
        EXPECT_EQ(drawn, expected) << roster.size();
        // The newcomer's rating is the size before the insertion, so the roster stays sorted from
        // the best down and each rating stands for one user.
        roster.insert(roster.begin(), {.MMR = static_cast<float>(roster.size())});
    }
}

TEST(ClubFightColors, AreRedAndBlueWhenTheClubsLookAlike) {
    const auto pick = [](int yours, int theirs, bool club1) {
        return PickColors({.quinaryColorIdx = yours}, {.quinaryColorIdx = theirs}, club1);
    };
    // Indices 3 and 4 count as alike although they differ. The fallback colour belongs to club 1,
    // so it is yours when you are club 1 and the opponents' when you are not.
    EXPECT_EQ(pick(3, 4, true).yours, pick(9, 9, false).opponents);
    EXPECT_EQ(pick(3, 5, true).yours, pick(3, 5, false).yours);
    // An index outside the palette leads to the same fallback.
    EXPECT_EQ(pick(999, 1, true).yours, pick(3, 4, true).yours);
}

}  // namespace
}  // namespace game
