/*
 * Checks the rules of a fight from the hex distances and the sums behind a blow up to whole
 * battles. A Battle takes its fighters and a seed, and then goes round by round: BeginRound moves
 * the fighters and queues their blows, LandNextBlow may land some of them one at a time, and
 * EndRound lands what is left. Result stays empty until a round has ended with a side beaten. The
 * small tests put fighters on chosen cells, while the last one plays 300 random fights twice and
 * compares them.
 */
#include "game/fights/battle/battle.h"

#include <gtest/gtest.h>

#include <set>

#include "game/goons/model/addressables_manager.h"

namespace game {
namespace {

using Decision = PreActionPhaseDecision;

// The default of 100 health holds only when no values are passed at all, so a caller that sets
// some values has to give the health too.
FighterScript At(Cell cell, bool attacker, int slot, FightValues values = {.health = 100}) {
    return {.isAnAttacker = attacker, .teamIndex = slot, .values = values, .position = cell};
}

// Positions are left unset here, unlike in At, so it is up to the Battle to keep these fighters
// apart.
std::vector<FighterScript> RandomTeams(engine::Random& random) {
    std::vector<FighterScript> fighters;
    for (const bool attackers : {true, false}) {
        const int size = random.Int(1, TEAM_SIZE + 1);
        for (int slot = 0; slot < size; ++slot) {
            const GoonData& goon = random.Pick(AddressablesManager::LoadedGoonData());
            const auto values = FightValues::Of(goon.GetCombatStatsForLevel(1, 0), goon.type);
            fighters.push_back({.isAnAttacker = attackers, .teamIndex = slot, .values = values});
        }
    }
    return fighters;
}

TEST(HexHelper, NeighboursAreOneStepAwayOnEitherKindOfRow) {
    for (const Cell cell : {Cell{0, 0}, Cell{0, 1}, Cell{-2, -1}, Cell{1, -2}}) {
        for (const bool attacker : {true, false}) {
            const auto neighbours = HexHelper::Neighbours(cell, attacker);
            // The first neighbour has to lie in the row ahead, which is y + 1 for an attacker and
            // y - 1 for a defender.
            EXPECT_EQ(neighbours.front().y, cell.y + (attacker ? 1 : -1));
            for (const Cell neighbour : neighbours) {
                EXPECT_EQ(HexHelper::CubeDistance(cell, neighbour), 1);
            }
        }
    }
    // Odd rows sit half a cell to the right of even ones, so {0, 0} touches {0, 1} but not {1, 1}.
    // Over four rows the two columns sideways come for free, which makes the second distance 4 and
    // not 6.
    EXPECT_EQ(HexHelper::CubeDistance({0, 0}, {1, 1}), 2);
    EXPECT_EQ(HexHelper::CubeDistance({1, -2}, {-1, 2}), 4);
}

TEST(FightValues, StatsAreCutToWholeNumbersBeforeTheMultiplier) {
    // At half strength 599 counts as 5 and gives 2.5, 799 counts as 7 and gives 3.5, and critical
    // 9 gives 4.5. Health 24'299 counts as 242 and gives 121, where rounding to 243 first would
    // have given 121.5.
    const FightValues values = FightValues::Of({599, 799, 9, 24'299}, GoonType::Schemer, 0.5f);
    EXPECT_EQ(values.damage, 2);  // Halves go to the even neighbour.
    EXPECT_EQ(values.armor, 4);
    EXPECT_EQ(values.critical, 4);
    EXPECT_EQ(values.health, 121);

    // A third of 29 is 9.67, and this one is cut to 9 instead of rounded. Criticals are dropped
    // altogether.
    const FightValues eased = FightValues{.damage = 29, .critical = 9}.AgainstBeginners();
    EXPECT_EQ(eased.damage, 9);
    EXPECT_EQ(eased.critical, 0);
}

TEST(FightValues, CriticalsArmorAndTheBonusScaleABlow) {
    // Armor of 10'000 halves a blow and a critical adds three quarters. Together with the bonus
    // that is 100 * 1.75 * 0.5 * 1.15 = 100.6, expected as 101.
    EXPECT_EQ(BlowDamage(100, false, 0, 1), 100);
    EXPECT_EQ(BlowDamage(100, false, 10'000, 1), 50);
    EXPECT_EQ(BlowDamage(100, true, 0, 1), 175);
    EXPECT_EQ(BlowDamage(100, true, 10'000, 1.15f), 101);
}

TEST(Battle, TheQuickerBlowCountsFirstAndOnlyAttackersGetTheBonus) {
    // The bonus of 2 makes the attackers' blows 100 and 80. Slot 1 lands first, at 540, and takes
    // 80, so slot 0 is credited only with the 20 health that remain. The defender's 30 is not
    // doubled, which leaves the attackers 200 - 30 = 170.
    Battle battle({At({0, 0}, true, 0, {.damage = 50, .health = 100, .attackTakeDamageDelay = 960}),
                   At({1, 0}, true, 1, {.damage = 40, .health = 100, .attackTakeDamageDelay = 540}),
                   At({0, 1}, false, 0, {.damage = 30, .health = 100})},
                  1);
    battle.BeginRound(2);
    battle.EndRound();

    EXPECT_EQ(battle.Result(), FightResult::Victory);
    EXPECT_EQ(battle.Find(true, 1)->damageDealt, 80);
    EXPECT_EQ(battle.Find(true, 0)->damageDealt, 20);
    EXPECT_EQ(battle.Health(true), 170);
}

TEST(Battle, BothFallingInOneRoundIsADraw) {
    // The attacker's blow at 540 is enough to fell the defender, yet the defender's blow at 960
    // still counts. Dropping the blows of the fallen would turn this draw into a victory.
    Battle battle({At({0, 0}, true, 0, {.damage = 9, .health = 5, .attackTakeDamageDelay = 540}),
                   At({0, 1}, false, 0, {.damage = 9, .health = 5, .attackTakeDamageDelay = 960})},
                  1);
    battle.BeginRound(1);
    EXPECT_EQ(battle.Result(), std::nullopt);
    battle.EndRound();
    EXPECT_EQ(battle.Result(), FightResult::Draw);
}

TEST(Battle, AFighterWaitsForAnEnemyThatIsSteppingUpToIt) {
    // Two rows lie between them. The attacker steps to {0, 0}, next to the defender, which must
    // then hold its cell instead of walking as well, so that both can strike in the second round.
    Battle battle({At({0, -1}, true, 0), At({0, 1}, false, 0)}, 1);
    battle.BeginRound(1);
    EXPECT_EQ(battle.Find(true, 0)->position, (Cell{0, 0}));
    EXPECT_EQ(battle.Find(false, 0)->preActionPhaseDecision, Decision::Wait);
    battle.EndRound();

    battle.BeginRound(1);
    EXPECT_EQ(battle.PendingBlows().size(), 2);
}

TEST(Battle, ABoxedInFighterStaysWhereItIs) {
    // Teammates fill {-2, -2} and {-3, -1}, which leaves the corner fighter no cell to step to,
    // and the only enemy is far across the board.
    Battle battle(
        {At({-3, -2}, true, 0), At({-2, -2}, true, 1), At({-3, -1}, true, 2), At({3, 2}, false, 0)},
        1);
    battle.BeginRound(1);
    battle.EndRound();
    EXPECT_EQ(battle.Find(true, 0)->preActionPhaseDecision, Decision::Wait);
    EXPECT_EQ(battle.Find(true, 0)->position, (Cell{-3, -2}));
}

TEST(Battle, TheNextTargetIsTheNearestAndThenTheWeakest) {
    // The enemy with 1 health is four steps away and loses to the three that are two steps away.
    // Among those, 40 health beats 50, and of the two with 40 the lower slot is expected.
    Battle battle({At({0, 0}, true, 0), At({3, 2}, false, 0, {.health = 1}),
                   At({2, 0}, false, 1, {.health = 50}), At({-2, 0}, false, 2, {.health = 40}),
                   At({0, 2}, false, 3, {.health = 40})},
                  1);
    // Without a target the fighter has to choose afresh in BeginRound.
    battle.Standing(true).front()->target = nullptr;
    battle.BeginRound(1);
    EXPECT_EQ(battle.Find(true, 0)->target, battle.Find(false, 2));
}

// One of each pair lands some blows by hand, as a watched fight does at whatever speed.
TEST(Battle, FightsOfRealGoonsEndAndEndTheSameHoweverTheyAreWatched) {
    // Turns a fight that never ends into a failure that names its seed, instead of a test that
    // hangs.
    constexpr int LONGEST_FIGHT = 150;
    engine::Random random(7);
    for (int seed = 0; seed < 300; ++seed) {
        const std::vector<FighterScript> teams = RandomTeams(random);
        // Both battles get the same teams and seed, so the way the blows are landed is the only
        // difference between them.
        Battle watched(teams, seed);
        Battle skipped(teams, seed);
        for (int round = 0; !watched.Result(); ++round) {
            ASSERT_LT(round, LONGEST_FIGHT) << "seed " << seed;
            watched.BeginRound(1);
            for (int shown = random.Int(0, 10); shown > 0 && !watched.PendingBlows().empty();
                 --shown) {
                watched.LandNextBlow();
            }
            watched.EndRound();
            skipped.BeginRound(1);
            skipped.EndRound();

            // A second fighter on a cell makes emplace return false, so this fails in the very
            // round in which two of them meet on one cell.
            std::set<std::pair<int, int>> cells;
            for (const FighterScript* fighter : watched.AllFighters()) {
                ASSERT_TRUE(cells.emplace(fighter->position.x, fighter->position.y).second);
            }
        }
        ASSERT_EQ(watched.Result(), skipped.Result());
        // Each battle has fighters of its own, so they are matched by side and slot. The fallen
        // are looked up too, and Find must still return them.
        for (const FighterScript& entrant : teams) {
            const FighterScript* a = watched.Find(entrant.isAnAttacker, entrant.teamIndex);
            const FighterScript* b = skipped.Find(entrant.isAnAttacker, entrant.teamIndex);
            ASSERT_EQ(a->currentHealth, b->currentHealth);
            ASSERT_EQ(a->damageDealt, b->damageDealt);
        }
    }
}

}  // namespace
}  // namespace game
