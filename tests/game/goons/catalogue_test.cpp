/*
 * Holds the shipped catalogue of goons and items to the rules that other code relies on, and
 * checks that the reader refuses bad ids. The first tests go through the loaded lists entry by
 * entry, so new goons and items are covered without a change here. The last one makes up a small
 * list of its own.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/base/errors.h"
#include "engine/figures/model_library.h"
#include "game/goons/definitions/goon_and_item_data_lists.h"
#include "game/goons/definitions/level_rules.h"
#include "game/goons/model/addressables_manager.h"

namespace game {
namespace {

using AddressablesManager::LoadedGoonData;
using AddressablesManager::LoadedItemData;
using engine::DataNode;

// Works for goons and items alike, as both have a rarity, a type, a look and a torch value.
template <class Definition>
void ExpectAFullRange(const std::vector<Definition>& all, std::size_t types) {
    std::set<std::pair<int, int>> kinds;
    for (const Definition& one : all) {
        kinds.emplace(one.baseRarity, static_cast<int>(one.type));
        EXPECT_NO_THROW(engine::figures::ModelLibrary::Shared().Dress(one.look)) << one.name;

        // Safes draw from the catalogue sorted by worth, and mean rarities by it.
        for (const Definition& other : all) {
            // Compares every pair both ways. Equal rarities, and an entry with itself, pass by the
            // first half; a less rare one must be worth strictly less, so a tie fails too.
            EXPECT_TRUE(one.baseRarity >= other.baseRarity || one.TorchValue() < other.TorchValue())
                << one.name << " is worth as much as " << other.name;
        }
    }
    // The set keeps each pair of type and rarity once, so several entries of one kind are fine but
    // a missing kind is not.
    EXPECT_EQ(kinds.size(), types * NUMBER_OF_RARITIES);
}

TEST(Catalogue, EveryTypeComesInEveryRarityAndRarerIsWorthMore) {
    ExpectAFullRange(LoadedGoonData(), 3);
    ExpectAFullRange(LoadedItemData(), 4);
}

TEST(Catalogue, EveryGoonCanHurtAndNoneOutgrowsItsNumbers) {
    for (const GoonData& goon : LoadedGoonData()) {
        EXPECT_GE(goon.GetCombatStatsForLevel(1, 0).damage, 300) << goon.name;

        // The highest level there is: each essence level adds another MaxLevel to the limit.
        // Staying under half of the int range leaves as much again for gear.
        const CombatStats best = goon.GetCombatStatsForLevel(
            (MAX_ESSENCE_LEVEL + 1) * goon.MaxLevel(), MAX_ESSENCE_LEVEL);
        EXPECT_LT(best.health, INT_MAX / 2) << goon.name;
        EXPECT_EQ(best.critical, Data::CRITICAL_CAP) << goon.name;
    }
}

TEST(Catalogue, RefusesIdsThatWouldConfuseASavedGame) {
    // The two items differ only in their ids, so nothing else can be the reason for a refusal.
    const auto read = [](int firstId, int secondId) {
        std::string list;
        for (const int id : {firstId, secondId}) {
            const std::string stats = R"({"damage": 90, "armor": 0, "critical": 0, "health": 0})";
            list += (list.empty() ? "[" : ",") + (R"({"id": )" + std::to_string(id)) +
                    R"(, "name": "Bat", "type": "Weapon", "rarity": "Epic", "model": "bat", )" +
                    R"("base": )" + stats + R"(, "perLevel": )" + stats + "}";
        }
        GoonAndItemDataLists::Read(DataNode::Parse("[]", "goons"),
                                   DataNode::Parse(list + "]", "items"));
    };
    // Shows that the made-up list is readable as such. After it come a repeated id, then 0, which
    // marks an empty slot in saved teams, and then 65535.
    EXPECT_NO_THROW(read(1, 2));
    EXPECT_THROW(read(1, 1), engine::Error);
    EXPECT_THROW(read(1, 0), engine::Error);
    EXPECT_THROW(read(1, 65535), engine::Error);
}

}  // namespace
}  // namespace game
