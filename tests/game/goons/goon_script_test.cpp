/*
 * Covers what a player's goons do outside a fight: how stats grow, how XP is held at caps, what
 * gear adds and who wears it, and how a saved game is restored and sorted. Some tests make goons
 * from small definitions with round numbers, others restore a JSON save against the real
 * catalogue. Restored goons and items are found through shared lists, which a new restore after
 * ResetValues fills again.
 */
#include "game/goons/model/goon_script.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/city/buildings/business_type.h"
#include "game/goons/model/addressables_manager.h"
#include "game/goons/model/item_script.h"
#include "services/database/snapshot.h"

namespace game {
namespace {

// There is no database here, so whatever tried to save would fail its test.
class Goons : public testing::Test {
protected:
    Goons() {
        // All three start with 1000 damage and 15 critical and gain 100 and 1 a level, so the
        // results below can be worked out by hand.
        for (Data* data : std::initializer_list<Data*>{&schemer, &hat, &bat}) {
            data->baseRarity = 1;
            data->baseStats = {1000, 500, 15, 10'000};
            data->perLevelBonus = {100, 0, 1, 0};
        }
        schemer.type = GoonType::Schemer;
        bat.type = ItemType::Weapon;
    }

    static void Restore(std::string_view goons, std::string_view items = "{}") {
        // Goons come first, because a saved item names the goon that wears it.
        AddressablesManager::LoadAndInstantiateGoons({"goons", nlohmann::json::parse(goons)});
        AddressablesManager::LoadAndInstantiateItems({"items", nlohmann::json::parse(items)});
    }

    static std::vector<int> IdsOf(const GoonScript::List& goons) {
        std::vector<int> ids;
        for (const Handle<GoonScript>& goon : goons) {
            ids.push_back(goon->data.id);
        }
        return ids;
    }

    GoonData schemer;
    ItemData hat;
    ItemData bat;
};

TEST_F(Goons, RarityScalesAGoonWholeButOnlyAnItemsGrowth) {
    schemer.baseRarity = hat.baseRarity = 3;
    // Ten levels add 1000 damage, and rarity 3 multiplies by 1.2 twice. For the goon that is 2000
    // * 1.44 = 2880, and an essence level multiplies by 1.2 once more.
    EXPECT_NEAR(schemer.GetCombatStatsForLevel(10, 0).damage, 2880, 1);
    EXPECT_NEAR(schemer.GetCombatStatsForLevel(10, 1).damage, 3456, 1);
    // For the item only the growth is scaled: 1000 + 1000 * 1.44 = 2440. Its critical would pass
    // 20 but is capped there.
    EXPECT_NEAR(hat.GetCombatStatsForLevel(10).damage, 2440, 1);
    EXPECT_EQ(hat.GetCombatStatsForLevel(10).critical, 20);
    EXPECT_EQ(schemer.TorchValue(), 3850 + 100 + 57 + 267);
}

TEST_F(Goons, XpStopsAtACapUnlessOneGainLeapsIt) {
    const Handle<GoonScript> goon = schemer.InstantiateSingleGoon();
    // The first gain reaches level 10 exactly, and from there the second is refused, so the XP
    // stays at 4500. The other goon gets the same 9000 in one go from below the cap and passes it.
    goon->SetXP(4500);
    goon->SetXP(9000);
    EXPECT_EQ(goon->Level(), 10);
    EXPECT_EQ(goon->XP(), 4500);

    const Handle<GoonScript> leaper = schemer.InstantiateSingleGoon();
    leaper->SetXP(9000);
    EXPECT_EQ(leaper->Level(), 13);
}

TEST_F(Goons, ItemsAddToStatsPowerAndCash) {
    const Handle<GoonScript> goon = schemer.InstantiateSingleGoon();
    goon->SetLevelAndStats(57);
    goon->SetEssenceLevel(1);
    // Taken before anything is equipped, so that the difference later on is the items' share
    // alone.
    const int barePower = goon->Power();
    for (const ItemData* data : {&hat, &bat}) {
        const Handle<ItemScript> item = data->InstantiateSingleItem();
        item->SetLevelAndStats(10);
        goon->EquipItem(item);
    }

    // Each item gives 1000 + 10 * 100 damage. The critical is capped at 20 for the goon and each
    // item separately, and only then added up to 60.
    EXPECT_EQ(goon->TotalStats().damage, goon->Stats().damage + 4000);
    EXPECT_EQ(goon->TotalStats().critical, 60);
    EXPECT_EQ(goon->Power(), barePower + 2 * (700 + 100 + 10 + 267));
    EXPECT_EQ(goon->GetCashModifierWithoutBusinessString(true, true), 107);
    EXPECT_FLOAT_EQ(goon->GetCashModifier(static_cast<BusinessType>(1)), 3.07f);
}

TEST_F(Goons, AnItemIsNeverInTwoPlaces) {
    const Handle<GoonScript> first = schemer.InstantiateSingleGoon();
    const Handle<GoonScript> second = schemer.InstantiateSingleGoon();
    const Handle<ItemScript> passed = hat.InstantiateSingleItem();
    const Handle<ItemScript> replaced = hat.InstantiateSingleItem();
    first->EquipItem(passed);
    second->EquipItem(replaced);

    // One call has to undo two links: the first goon loses this hat, and the second goon's own hat
    // becomes free.
    second->EquipItem(passed);
    EXPECT_FALSE(first->GetEquippedItem(ItemType::Head));
    EXPECT_FALSE(replaced->IsEquipped());
    EXPECT_EQ(passed->Owner(), second);
}

TEST_F(Goons, TheRestoreSortsDressesAndSkipsWhatItDoesNotKnow) {
    Restore(
        R"({"1": {"currXP": 4500}, "2": {"currXP": 100, "essenceLevel": 1}, "999": {"currXP": 1},
                "7": {"goonName": "Mo"}, "19": {"currXP": 8384499, "essenceLevel": 99}})",
        R"({"1": {"opened": true, "goonGameObjectName": "Fan_Manager_Big Mo_7"},
                "2": {"level": 4, "goonGameObjectName": "Fan_Schemer_Slick_8"}})");

    // XP alone does not decide the order, since 7 comes before 2 without having any. The unknown
    // 999 is simply missing.
    EXPECT_EQ(IdsOf(GoonScript::InstantiatedGoonScripts()), (std::vector{19, 7, 2, 1}));
    EXPECT_EQ(GoonScript::FindById(19)->Level(), 409);
    // The saved 99 is held to the highest essence level.
    EXPECT_EQ(GoonScript::FindById(19)->EssenceLevel(), MAX_ESSENCE_LEVEL);
    EXPECT_EQ(GoonScript::FindById(7)->Name(), "Mo");
    // The number at the end of the saved name finds the wearer, even though this goon has been
    // renamed from Big Mo to Mo. Item 2 names goon 8, which the player does not have, so it stays
    // free.
    EXPECT_EQ(ItemScript::FindById(1)->Owner(), GoonScript::FindById(7));
    EXPECT_EQ(ItemScript::FindBestFree(ItemType::Head), ItemScript::FindById(2));

    // Neither an opponent nor the next account gets the player's name for a goon.
    const Handle<GoonScript> opponent = GoonData::FindById(7)->InstantiateSingleGoon();
    EXPECT_FALSE(opponent->IsOwned());
    EXPECT_EQ(opponent->Name(), "Big Mo");
    // Clears what the first account left behind, as a change of accounts does, so the name Mo must
    // be gone after the second restore.
    AddressablesManager::ResetValues();
    Restore(R"({"7": {"currXP": 0}})");
    EXPECT_EQ(GoonScript::FindById(7)->Name(), "Big Mo");
}

TEST_F(Goons, BusinessesAreOfferedTheBestEarnerFirstAndTheArrestedLast) {
    // All have 0 XP, so experience cannot explain the order.
    Restore(R"({"1": {"currXP": 0}, "2": {"currXP": 0}, "3": {"currXP": 0}, "9": {"currXP": 0},
                "21": {"currXP": 0}})");
    // Goon 21 would otherwise be placed by its merits, but an arrest puts it behind all the
    // others.
    GoonScript::FindById(21)->isArrested = true;
    EXPECT_EQ(IdsOf(GoonScript::GetUnlockedGoonsSortedByEmployedThenTypeThenRarityThenArrested(
                  BusinessType::Illegal)),
              (std::vector{9, 3, 2, 1, 21}));
}

}  // namespace
}  // namespace game
