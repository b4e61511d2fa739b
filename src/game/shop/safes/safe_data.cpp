/*
 * Turns a safe's settings and the catalogue into a table of weighted prizes, then draws from it
 * and reports its chances. For goon and item safes, Read takes just the settings;
 * PopulateSafePrizes must follow, since drawing relies on the table and the torch limit it works
 * out. Weights are percentages, split first between goons and items and then within each group by
 * torch value. Consumable safes need no catalogue: their packages come from the data, so Read
 * alone completes their table.
 */
#include "game/shop/safes/safe_data.h"

#include <algorithm>

#include "engine/base/enum_names.h"
#include "engine/base/errors.h"
#include "engine/data/data_node.h"
#include "engine/math/numbers.h"

namespace game {
namespace {

using engine::ToInt;
using Prizes = std::vector<Prize>;

constexpr std::string_view NameOf(SafeRarity rarity) {
    switch (rarity) {
        case SafeRarity::Bronze:
            return "Bronze";
        case SafeRarity::Silver:
            return "Silver";
        case SafeRarity::Gold:
            return "Gold";
        case SafeRarity::Diamond:
            return "Diamond";
        case SafeRarity::All:
            return "All";
    }
    return {};
}

constexpr auto RARITY_NAMES = engine::NamesOf<SafeRarity, NameOf>();
constexpr int QUARTERS = 4;

// A quarter is rounded up, so the last window can be short. Of 10 prizes a quarter is 3: Silver
// takes indices 3 to 5, and Diamond starts at 9 with a single prize. Of 5 prizes a quarter is 2:
// Diamond would start at 6, count becomes -1 and the error is thrown.
Prizes InWindow(Prizes catalogue, const SafeData& safe) {
    if (safe.rarity == SafeRarity::All || catalogue.empty()) {
        return catalogue;
    }
    std::ranges::stable_sort(catalogue, {}, &Prize::TorchValue);
    const int size = std::ssize(catalogue);
    const int quarter = (size + QUARTERS - 1) / QUARTERS;
    // The enum's value is the number of quarters to skip, so the order in which SafeRarity lists
    // its values matters.
    const int first = ToInt(safe.rangeShift * quarter) + static_cast<int>(safe.rarity) * quarter;
    const int count = std::min(quarter + ToInt(safe.extendRange * quarter), size - first);
    if (first < 0 || count < 0) {
        throw engine::Error("a safe's rarity window lies outside the catalogue");
    }
    return {catalogue.begin() + first, catalogue.begin() + first + count};
}

float Likelihood(const Prizes& prizes) {
    float sum = 0;
    for (const Prize& prize : prizes) {
        sum += 1.0f / prize.TorchValue();
    }
    return sum;
}

// Each type gets a part of `percent` by its number of items, and torch value decides only within
// the type. If 3 of 4 items share a type and `percent` is 60, that type gets 45.
void ShareBySlot(PrizeTable<Prize>& table, float percent, const Prizes& items) {
    for (const ItemType type : ITEM_TYPES) {
        Prizes ofType = items;
        std::erase_if(ofType, [type](const Prize& prize) { return prize.item->type != type; });
        if (!ofType.empty()) {
            table.Share(percent * ofType.size() / items.size(), ofType);
        }
    }
}

SafeData::RarityChances ChancesByRarity(const PrizeTable<Prize>& table, bool ofGoons) {
    SafeData::RarityChances chances{};
    for (const auto& [prize, weight] : table.entries) {
        if ((prize.goon != nullptr) == ofGoons) {
            chances[prize.Definition().baseRarity] += weight;
        }
    }
    return chances;
}

}  // namespace

SafeData SafeData::Read(const engine::DataNode& node) {
    SafeData data{
        .rarity = node["rarity"].OneOf<SafeRarity>(RARITY_NAMES),
        .rangeShift = node.Float("rangeShift", 0),
        .extendRange = node.Float("extendRange", 0),
        .givesGoons = node.Bool("givesGoons", false),
        .givesItems = node.Bool("givesItems", false),
        .itemTypeUniformDistribution = node.Bool("itemTypeUniformDistribution", false),
        .torchPrizeModifier = node["torchPrizeModifier"].Float(),
    };
    node.Require(data.givesGoons || data.givesItems, "must give goons or items");
    if (node.Has("goonItemRatio")) {
        node.Require(data.givesGoons && data.givesItems, "a ratio needs both goons and items");
        data.goonItemRatio = node["goonItemRatio"].Float();
    }
    return data;
}

void SafeData::PopulateSafePrizes(std::span<const GoonData> allGoons,
                                  std::span<const ItemData> allItems) {
    // Cleared first, so that a repeated call does not add to the old table and a window error
    // leaves it empty.
    safePrizes = {};
    Prizes goons;
    Prizes items;
    for (const GoonData& goon : givesGoons ? allGoons : allGoons.first(0)) {
        // The prize points into the caller's span, so the catalogue must outlive the table.
        goons.push_back({.goon = &goon});
    }
    for (const ItemData& item : givesItems ? allItems : allItems.first(0)) {
        items.push_back({.item = &item});
    }
    goons = InWindow(goons, *this);
    items = InWindow(items, *this);
    if (goons.empty() && items.empty()) {
        return;
    }

    // Without a set ratio, goons and items are weighted as one pool. Goons worth 100 and 200 give
    // 0.015 and an item worth 50 gives 0.02, so the goons' share is 0.015 / 0.035, about 43
    // percent.
    const float goonShare =
        goonItemRatio.value_or(Likelihood(goons) / (Likelihood(goons) + Likelihood(items)));
    safePrizes.Share(100 * goonShare, goons);
    if (itemTypeUniformDistribution) {
        ShareBySlot(safePrizes, 100 * (1 - goonShare), items);
    } else {
        safePrizes.Share(100 * (1 - goonShare), items);
    }

    // A plain average, in which a prize's chance plays no part. Prizes worth 100, 200 and 300
    // average 200; a modifier of 1.5 sets the limit to 300, so the cheapest comes with 200 torches
    // and the dearest with none.
    float worth = 0;
    for (const auto& entry : safePrizes.entries) {
        worth += entry.prize.TorchValue();
    }
    singleSafeMaxTorchPrize = ToInt(torchPrizeModifier * (worth / safePrizes.entries.size()));
}

std::vector<PrizePair> SafeData::GetSafePrizes(int amount, engine::Random& random) const {
    std::vector<PrizePair> drawn;
    for (int i = 0; i < amount; ++i) {
        const Prize& prize = safePrizes.Draw(random);
        drawn.push_back({prize, std::max(0, singleSafeMaxTorchPrize - prize.TorchValue())});
    }
    return drawn;
}

SafeData::RarityChances SafeData::RarityGoonChancePercentages() const {
    return ChancesByRarity(safePrizes, true);
}

SafeData::RarityChances SafeData::RarityItemChancePercentages() const {
    return ChancesByRarity(safePrizes, false);
}

std::optional<float> SafeData::ChanceOf(const Data& definition) const {
    for (const auto& [prize, weight] : safePrizes.entries) {
        // Compares addresses, so an equal copy of a definition is not found.
        if (&prize.Definition() == &definition) {
            return weight;
        }
    }
    return std::nullopt;
}

ConsumableSafeData ConsumableSafeData::Read(const engine::DataNode& pool) {
    ConsumableSafeData data;
    data.safePrizes.Share(100, pool.List(ConsumablesPackage::Read));
    pool.Require(!data.safePrizes.IsEmpty(), "must hold a package");
    return data;
}

ConsumablesPackage ConsumableSafeData::GetSafePrizes(int amount, engine::Random& random) const {
    ConsumablesPackage sum;
    for (int i = 0; i < amount; ++i) {
        sum += safePrizes.Draw(random);
    }
    return sum;
}

}  // namespace game
