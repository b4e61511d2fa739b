#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "game/goons/definitions/goon_data.h"
#include "game/goons/definitions/item_data.h"
#include "game/shop/consumables/consumables_package.h"
#include "game/shop/safes/prize_table.h"

namespace game {

// A goon or an item of the catalogue; the other one is null.
struct Prize {
    const Data& Definition() const { return goon ? static_cast<const Data&>(*goon) : *item; }
    int TorchValue() const { return Definition().TorchValue(); }
    bool operator==(const Prize&) const = default;

    const GoonData* goon = nullptr;
    const ItemData* item = nullptr;
};

// What one safe held.
struct PrizePair {
    Prize prize;
    int torches = 0;
};

// A quarter of the catalogue, from the cheapest, or all of it.
enum class SafeRarity { Bronze, Silver, Gold, Diamond, All };

// Which goons and items a safe can hold, and how likely each is.
struct SafeData {
    using RarityChances = std::array<float, NUMBER_OF_RARITIES>;

    static SafeData Read(const engine::DataNode& node);

    // Throws an Error when the window lies outside the catalogue.
    void PopulateSafePrizes(std::span<const GoonData> goons, std::span<const ItemData> items);

    // The cheaper a prize, the more torches come with it. The table must not be empty.
    std::vector<PrizePair> GetSafePrizes(int amount, engine::Random& random) const;

    // In percent.
    RarityChances RarityGoonChancePercentages() const;
    RarityChances RarityItemChancePercentages() const;
    std::optional<float> ChanceOf(const Data& definition) const;

    SafeRarity rarity = SafeRarity::All;
    float rangeShift = 0;   // Moves the window, in quarters of the catalogue.
    float extendRange = 0;  // Widens it towards the dearer end, likewise.
    bool givesGoons = false;
    bool givesItems = false;
    std::optional<float> goonItemRatio;  // The goons' share, from 0 to 1; without one, by value.
    bool itemTypeUniformDistribution = false;  // A slot's chance follows its number of items.
    float torchPrizeModifier = 0;

    PrizeTable<Prize> safePrizes;
    int singleSafeMaxTorchPrize = 0;
};

// Which packages a consumable safe can hold.
struct ConsumableSafeData {
    static ConsumableSafeData Read(const engine::DataNode& pool);

    // What that many safes held, all together.
    ConsumablesPackage GetSafePrizes(int amount, engine::Random& random) const;

    PrizeTable<ConsumablesPackage> safePrizes;
};

}  // namespace game
