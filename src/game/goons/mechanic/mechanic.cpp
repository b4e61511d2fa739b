#include "game/goons/mechanic/mechanic.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/fresh_start.h"
#include "engine/base/scope_exit.h"
#include "game/cloud/gateway/collection_saves.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/wallet/money_manager.h"
#include "services/database/snapshot.h"

namespace game::Mechanic {
namespace {

// As analytics knows the rarities.
constexpr std::string_view RARITY_NAMES[] = {"Zero", "One", "Two", "Three"};

struct Stock {
    CardCounts duplicates{};
    // Only while an old save is converted: the spare cards, and the goons or items they came from.
    std::optional<CardCounts> duplicatesForConverting;
    std::vector<int> convertedIds;
};

Stock& StockOf(CardKind kind) {
    static Stock goons;
    static Stock items;
    return kind == CardKind::Goon ? goons : items;
}

const engine::FreshStart freshStart([] { ResetValues(); });

CardCounts ReadCounts(const services::Snapshot& saved) {
    CardCounts counts{};
    for (int rarity = 0; rarity < NUMBER_OF_RARITIES; ++rarity) {
        counts[rarity] = saved.Child(rarity).Int();
    }
    return counts;
}

void SaveNumberOfCards(CardKind kind, int id) {
    if (kind == CardKind::Goon) {
        RealtimeSaveManager::SaveGoonNumberOfCards(1, id);
    } else {
        RealtimeSaveManager::SaveItemNumberOfCards(1, id);
    }
}

// A converted save writes every rarity, the empty ones too, and is converted once. The old counts
// go in the same frame as the cards they give, so that the two are stored together or not at all.
void LoadStock(CardKind kind, const CardCounts& saved) {
    Stock& stock = StockOf(kind);
    stock.duplicates = saved;
    if (const std::optional<CardCounts> converted =
            std::exchange(stock.duplicatesForConverting, {})) {
        for (const int id : std::exchange(stock.convertedIds, {})) {
            SaveNumberOfCards(kind, id);
        }
        for (int rarity = 0; rarity < NUMBER_OF_RARITIES; ++rarity) {
            AddDuplicates(kind, rarity, (*converted)[rarity]);
        }
    }
}

void Convert(CardKind kind, int rarity, int amount, int id) {
    Stock& stock = StockOf(kind);
    if (!stock.duplicatesForConverting) {
        stock.duplicatesForConverting.emplace();
    }
    stock.duplicatesForConverting->at(rarity) += amount;
    stock.convertedIds.push_back(id);
}

}  // namespace

// Both kinds are read before a card moves, so that a count that cannot be read moves none.
void LoadData(const services::Snapshot& duplicates) {
    const CardCounts goons = ReadCounts(duplicates.Child("goons"));
    const CardCounts items = ReadCounts(duplicates.Child("items"));
    LoadStock(CardKind::Goon, goons);
    LoadStock(CardKind::Item, items);
}

void ConvertGoonDuplicates(int rarity, int amount, int goonId) {
    Convert(CardKind::Goon, rarity, amount, goonId);
}

void ConvertItemDuplicates(int rarity, int amount, int itemId) {
    Convert(CardKind::Item, rarity, amount, itemId);
}

void ResetValues() {
    StockOf(CardKind::Goon) = {};
    StockOf(CardKind::Item) = {};
}

const CardCounts& Duplicates(CardKind kind) {
    return StockOf(kind).duplicates;
}

void AddDuplicates(CardKind kind, int rarity, int amount) {
    const int count = StockOf(kind).duplicates.at(rarity) += amount;
    if (kind == CardKind::Goon) {
        RealtimeSaveManager::SaveGoonDuplicates(rarity, count);
    } else {
        RealtimeSaveManager::SaveItemDuplicates(rarity, count);
    }
    OnDuplicatesChanged.Raise();
}

void AddGoonDuplicates(int rarity, int amount) {
    AddDuplicates(CardKind::Goon, rarity, amount);
}

void AddItemDuplicates(int rarity, int amount) {
    AddDuplicates(CardKind::Item, rarity, amount);
}

bool HasTorchesToMeld(int rarityYouWillGet) {
    return MoneyManager::instance->Torches() >= MELD_PRICES.at(rarityYouWillGet);
}

bool HasCardsToMeld(CardKind kind, int rarityYouWillGet) {
    return Duplicates(kind).at(rarityYouWillGet - 1) >= CARDS_PER_MELD;
}

void Meld(CardKind kind, int rarityYouWillGet) {
    {
        // The cards change however the torches' news ends, so that an error there does not take
        // the torches for nothing.
        const ScopeExit cards([kind, rarityYouWillGet] {
            AddDuplicates(kind, rarityYouWillGet - 1, -CARDS_PER_MELD);
            AddDuplicates(kind, rarityYouWillGet, 1);
        });
        MoneyManager::instance->AddTorches(-MELD_PRICES.at(rarityYouWillGet));
    }
    AnalyticsManager::SendGoogleAnalytics(
        "cardsMelded",
        {{"rarityGotten", RARITY_NAMES[rarityYouWillGet]}, {"goonOrItem", kind == CardKind::Goon}});
    OnCardsMelded.Raise(CARDS_PER_MELD);
}

double SellPrice(CardKind kind, int rarity, int amount) {
    const CardCounts& values = kind == CardKind::Goon ? GOON_CARD_VALUES : ITEM_CARD_VALUES;
    return static_cast<double>(amount) * values.at(rarity);
}

void Sell(CardKind kind, int rarity, int amount) {
    // A tap on a view that was not brought up to date must not sell cards that are gone.
    if (amount <= 0 || amount > Duplicates(kind).at(rarity)) {
        Log::Warning("Refused to sell {} cards of rarity {}, with {} owned", amount, rarity,
                     Duplicates(kind).at(rarity));
        return;
    }
    AddDuplicates(kind, rarity, -amount);
    MoneyManager::instance->AddTorches(SellPrice(kind, rarity, amount));
    OnCardsSold.Raise(amount);
    AnalyticsManager::SendGoogleAnalytics("cardSold", {{"amount", amount},
                                                       {"rarity", RARITY_NAMES[rarity]},
                                                       {"goonOrItem", kind == CardKind::Goon}});
}

}  // namespace game::Mechanic
