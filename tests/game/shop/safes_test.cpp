/*
 * Checks the shop's safes from prize table to payout: what a table holds and with what weight,
 * what an opening draws, and how the drawn prizes are granted. Small made-up catalogues give
 * weights that can be worked out by hand, while the authored tables are checked for their sums,
 * for prizes that cannot be won and for the shares of many draws. Prizes point into the catalogue
 * they were filled from, so a catalogue must outlive its tables.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <set>

#include "engine/data/data_node.h"
#include "game/goons/model/addressables_manager.h"
#include "game/shop/safes/safe_opening.h"

namespace game {
namespace {

using engine::DataNode;
using engine::Random;

// Worth 350, 700, 1050 and so on, with ids from 1, and listed dearest first.
template <class Definition>
std::vector<Definition> Catalogue(int size) {
    std::vector<Definition> all(size);
    for (int i = 0; i < size; ++i) {
        // Index 0 is therefore the dearest entry and the last index the cheapest, which the tests
        // below rely on when they pick by index.
        all[i].id = size - i;
        all[i].baseStats.damage = 1000 * all[i].id;
    }
    return all;
}

float Sum(const SafeData::RarityChances& chances) {
    return std::accumulate(chances.begin(), chances.end(), 0.0f);
}

// The chi-squared that chance alone passes once in ten thousand times, for `freedom` degrees of
// freedom (by Wilson and Hilferty's approximation, which is close from a few degrees up).
double ChiSquaredBound(int freedom) {
    constexpr double Z = 3.719;  // The normal deviate passed once in ten thousand times.
    const double k = freedom;
    // For 10 degrees of freedom this gives about 36.
    return k * std::pow(1 - 2 / (9 * k) + Z * std::sqrt(2 / (9 * k)), 3);
}

// Holds how often each prize came out against its weight in the table, by Pearson's chi-squared.
// Prizes expected fewer than five times are pooled with their neighbours, for which the bound
// holds.
void ExpectShares(const PrizeTable<Prize>& table, std::map<const Data*, int> counts, int draws) {
    std::vector<std::pair<double, int>> bins;  // Expected and seen.
    double expected = 0;
    int seen = 0;
    for (const auto& [prize, weight] : table.entries) {
        // Weights are percentages: with 5000 draws, a weight of 0.1 expects 5.
        expected += draws * weight / 100.0;
        // The lookup adds a 0 for a prize that was never drawn. Erasing it afterwards leaves only
        // prizes that are not in the table, which are reported below. The map is a copy, so the
        // caller's counts stay whole.
        seen += counts[&prize.Definition()];
        counts.erase(&prize.Definition());
        if (expected >= 5) {
            bins.emplace_back(std::exchange(expected, 0), std::exchange(seen, 0));
        }
    }
    ASSERT_FALSE(bins.empty());
    // What is left after the last full bin is added to it, so that no draw is dropped. The check
    // above comes first because back() needs a bin.
    bins.back().first += expected;
    bins.back().second += seen;
    EXPECT_THAT(counts, testing::IsEmpty()) << "prizes that the table does not hold";

    double chiSquared = 0;
    for (const auto& [expectedInBin, seenInBin] : bins) {
        chiSquared += std::pow(seenInBin - expectedInBin, 2) / expectedInBin;
    }
    // The seen counts add up to the number of draws, so the last bin follows from the others and
    // is not free.
    const int freedom = std::ssize(bins) - 1;
    ASSERT_GE(freedom, 5);
    EXPECT_LT(chiSquared, ChiSquaredBound(freedom)) << freedom << " degrees of freedom";
}

TEST(SafeTables, WindowsTakeQuartersOfTheCatalogueByWorth) {
    // A quarter is rounded up. Of 22 goons it is 6, so silver starts after six, at id 7, and
    // extended by half takes 9. Of 10 it is 3, which leaves one for diamond. Gold of 24, shifted
    // back by half a quarter, starts after 12 - 3 = 9 and, doubled, takes 12. All keeps the
    // catalogue's order, so id 5 comes first.
    const struct {
        int size;
        SafeRarity rarity;
        float shift, extend;
        int firstId, count;
    } cases[] = {
        {22, SafeRarity::Silver, 0, 0.5f, 7, 9},
        {10, SafeRarity::Diamond, 0, 0, 10, 1},
        {24, SafeRarity::Gold, -0.5f, 1, 10, 12},
        {5, SafeRarity::All, 0, 0, 5, 5},
    };
    for (const auto& one : cases) {
        const auto goons = Catalogue<GoonData>(one.size);
        SafeData safe{one.rarity, one.shift, one.extend, true};
        safe.PopulateSafePrizes(goons, {});
        ASSERT_EQ(std::ssize(safe.safePrizes.entries), one.count) << one.size;
        EXPECT_EQ(safe.safePrizes.entries.front().prize.goon->id, one.firstId) << one.size;
    }

    // Bronze is the first quarter, so a shift of -1 would start it before the cheapest goon.
    SafeData beforeTheStart{SafeRarity::Bronze, -1, 0, true};
    EXPECT_ANY_THROW(beforeTheStart.PopulateSafePrizes(Catalogue<GoonData>(8), {}));
}

TEST(SafeTables, TheRatioSplitsTheChanceAndSlotsShareItByTheirNumberOfItems) {
    const auto goons = Catalogue<GoonData>(2);
    auto items = Catalogue<ItemData>(3);
    items[0].type = ItemType::Weapon;
    SafeData safe{.givesGoons = true,
                  .givesItems = true,
                  .goonItemRatio = 0.7f,
                  .itemTypeUniformDistribution = true};
    safe.PopulateSafePrizes(goons, items);

    EXPECT_NEAR(Sum(safe.RarityGoonChancePercentages()), 70, 0.01);
    // Chance falls as worth rises: goons[1] is worth 350, half of goons[0], and comes twice as
    // often.
    EXPECT_NEAR(*safe.ChanceOf(goons[1]), 2 * *safe.ChanceOf(goons[0]), 0.2);
    // Items share the remaining 30. The weapon is one item of three and gets 10, and the other
    // slot, with two items, gets 20.
    EXPECT_NEAR(*safe.ChanceOf(items[0]), 10, 0.01);
    EXPECT_NEAR(*safe.ChanceOf(items[1]) + *safe.ChanceOf(items[2]), 20, 0.01);
    EXPECT_FALSE(safe.ChanceOf(GoonData()));
}

TEST(SafeTables, PackagesAreWeightedByWorthAndTheTopRollTakesTheLast) {
    const auto table = ConsumableSafeData::Read(
                           DataNode::Parse(R"([{"fightCharges": 1}, {"fightCharges": 3}])", "pool"))
                           .safePrizes;
    // The packages are worth 100 and 300 torches, so their chances are 3 to 1, or 75 and 25.
    EXPECT_FLOAT_EQ(table.entries[0].weight, 75);
    EXPECT_EQ(table.At(74.9f).TorchValue(), 100);
    EXPECT_EQ(table.At(75.1f).TorchValue(), 300);
    // A roll slightly above 100 still has to find an entry, here the last.
    EXPECT_EQ(table.At(100.001f).TorchValue(), 300);
}

TEST(SafeTables, EveryAuthoredTableAddsUpAndEveryGoonAndItemCanBeWon) {
    const DataNode safes = DataNode::Load("data/shop/safes.json");
    const auto& goons = AddressablesManager::LoadedGoonData();
    const auto& items = AddressablesManager::LoadedItemData();
    std::set<const Data*> winnable;
    for (const std::string& name : safes.Keys()) {
        for (const char* table : {"singleSafeData", "tenthSafeData"}) {
            if (!safes[name].Has(table)) {
                continue;
            }
            SafeData safe = SafeData::Read(safes[name][table]);
            safe.PopulateSafePrizes(goons, items);
            EXPECT_NEAR(
                Sum(safe.RarityGoonChancePercentages()) + Sum(safe.RarityItemChancePercentages()),
                100, 0.01)
                << name;
            for (const auto& entry : safe.safePrizes.entries) {
                // The address is that of the catalogue's entry, not of the table's copy, so it
                // stays valid after the safe is gone and counts once however many tables hold it.
                winnable.insert(&entry.prize.Definition());
            }
        }
    }
    EXPECT_EQ(winnable.size(), goons.size() + items.size());
}

TEST(SafeOpening, OnlyNewPlayersGetFixedPrizes) {
    const ScriptedPrizes& script = ScriptedPrizes::Get();
    EXPECT_EQ(FixedPrizes(script, {1, 0, 1}, 1), std::vector{*script.tutorialSafeRewards[0]});
    EXPECT_EQ(FixedPrizes(script, {1, 0, 2}, 1), std::vector{*script.tutorialSafeRewards[3]});
    EXPECT_EQ(FixedPrizes(script, {3, 1, 4}, 5).size(), 5);
    // Asking for 14 gives the whole script and no more; the remaining prizes are left to the draw.
    EXPECT_EQ(FixedPrizes(script, {3, 1, 4}, 14), script.first10SafesRewards);

    // Being off by one number from the cases above is enough to get nothing, including the number
    // of safes: five get prizes at {3, 1, 4}, a single one does not.
    EXPECT_TRUE(FixedPrizes(script, {2, 0, 1}, 1).empty());
    EXPECT_TRUE(FixedPrizes(script, {3, 1, 4}, 1).empty());
    EXPECT_TRUE(FixedPrizes(script, {3, 2, 4}, 10).empty());
    EXPECT_TRUE(FixedPrizes(script, {3, 1, 5}, 10).empty());
}

TEST(SafeOpening, EverySafeGivesAPrizeAndOnlyTheMainOneIsSureOfTorches) {
    const auto goons = Catalogue<GoonData>(1);
    const auto items = Catalogue<ItemData>(1);
    // One table holds only an item and the other only a goon, so the kind of a prize tells which
    // table it came from.
    SafeData single{.givesItems = true};
    SafeData tenth{.givesGoons = true};
    single.PopulateSafePrizes(goons, items);
    tenth.PopulateSafePrizes(goons, items);
    Random random(1);

    EXPECT_TRUE(DrawOpening(single, tenth, 1, {}, random).front().prize.item);
    const auto three = DrawOpening(single, tenth, 3, {}, random);
    EXPECT_TRUE(three[0].prize.goon && three[1].prize.item && three[2].prize.item);
    EXPECT_TRUE(three[0].torches >= 69 && three[0].torches <= 419);
    EXPECT_EQ(three[1].torches, 0);

    // The ten given prizes fill places 0 to 9, and only the last two are drawn, from the single
    // safe's table.
    const auto twelve = DrawOpening(single, tenth, 12, std::vector(10, three[0].prize), random);
    ASSERT_EQ(twelve.size(), 12);
    EXPECT_TRUE(twelve[9].prize.goon && twelve[10].prize.item);

    // With the maximum 5 above the prize's worth, exactly 5 torches are left to add.
    single.singleSafeMaxTorchPrize = items[0].TorchValue() + 5;
    EXPECT_EQ(DrawOpening(single, tenth, 1, {}, random).front().torches, 5);
}

// The main prize of ten comes from the tenth safe's table and the other nine from the single
// safe's, each as often as its weight says. The seed is fixed, so the result is the same each
// run; with another seed, a sound draw would fail once in ten thousand times.
TEST(SafeOpening, PrizesComeOutAsOftenAsTheirTablesSay) {
    const DataNode gold = DataNode::Load("data/shop/safes.json")["GoldSafe"];
    SafeData single = SafeData::Read(gold["singleSafeData"]);
    SafeData tenth = SafeData::Read(gold["tenthSafeData"]);
    for (SafeData* table : {&single, &tenth}) {
        table->PopulateSafePrizes(AddressablesManager::LoadedGoonData(),
                                  AddressablesManager::LoadedItemData());
    }
    constexpr int OPENINGS = 5000;
    constexpr int SAFES = 10;
    Random random(20261229);
    std::map<const Data*, int> mains;
    std::map<const Data*, int> others;
    for (int opening = 0; opening < OPENINGS; ++opening) {
        const auto drawn = DrawOpening(single, tenth, SAFES, {}, random);
        ASSERT_EQ(drawn.size(), SAFES);
        ++mains[&drawn[0].prize.Definition()];
        for (int safe = 1; safe < SAFES; ++safe) {
            ++others[&drawn[safe].prize.Definition()];
        }
    }
    // The counts are kept apart because the tables differ: 5000 main prizes against one, 9 * 5000
    // = 45,000 others against the other.
    ExpectShares(tenth.safePrizes, mains, OPENINGS);
    ExpectShares(single.safePrizes, others, OPENINGS * (SAFES - 1));
}

TEST(SafeOpening, RepeatsAreCountedAndTheOthersAreSortedBestFirst) {
    auto goons = Catalogue<GoonData>(4);
    goons[3].baseRarity = 2;
    // The rare goon is the cheapest of the four, so its first place among the others comes from
    // rarity and not worth.
    const Prize main{&goons[0]}, owned{&goons[1]}, fresh{&goons[2]}, rare{&goons[3]};
    std::set<const GoonData*> crew{owned.goon};

    const Winnings won =
        GrantPrizes({{main, 100}, {owned, 1}, {main, 2}, {fresh, 3}, {rare, 4}},
                    [&](const Prize& prize) { return crew.insert(prize.goon).second; });

    EXPECT_TRUE(won.main.isNew);
    // The repeated main prize raises its card count and takes no place among the others, which
    // leaves three. Its 2 torches still count there: 1 + 2 + 3 + 4 = 10.
    EXPECT_EQ(won.main.cards, 2);
    EXPECT_EQ(won.mainTorches, 100);
    EXPECT_EQ(won.otherTorches, 10);
    ASSERT_EQ(won.others.size(), 3);
    EXPECT_EQ(won.others[0].prize, rare);
    // Fresh is worth 700 and owned 1050, so being new ranks before worth.
    EXPECT_EQ(won.others[1].prize, fresh);
    EXPECT_FALSE(won.others[2].isNew);
}

}  // namespace
}  // namespace game
