#include "game/goons/mechanic/mechanic.h"

#include <utility>

#include "engine/base/fresh_start.h"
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
    CardCounts duplicatesForConverting{};
};

Stock& StockOf(CardKind kind) {
    static Stock goons;
    static Stock items;
    return kind == CardKind::Goon ? goons : items;
}

const engine::FreshStart freshStart([] {
    StockOf(CardKind::Goon) = {};
    StockOf(CardKind::Item) = {};
});

void LoadStock(CardKind kind, const services::Snapshot& saved) {
    Stock& stock = StockOf(kind);
    for (int rarity = 0; rarity < NUMBER_OF_RARITIES; ++rarity) {
        stock.duplicates[rarity] = saved.Child(rarity).Int();
        if (const int converted = std::exchange(stock.duplicatesForConverting[rarity], 0)) {
            AddDuplicates(kind, rarity, converted);
        }
    }
}

}  // namespace

void LoadData(const services::Snapshot& duplicates) {
    LoadStock(CardKind::Goon, duplicates.Child("goons"));
    LoadStock(CardKind::Item, duplicates.Child("items"));
}

void ConvertGoonDuplicates(int rarity, int amount) {
    StockOf(CardKind::Goon).duplicatesForConverting.at(rarity) += amount;
}

void ConvertItemDuplicates(int rarity, int amount) {
    StockOf(CardKind::Item).duplicatesForConverting.at(rarity) += amount;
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
    MoneyManager::instance->AddTorches(-MELD_PRICES.at(rarityYouWillGet));
    AddDuplicates(kind, rarityYouWillGet - 1, -CARDS_PER_MELD);
    AddDuplicates(kind, rarityYouWillGet, 1);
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
    AddDuplicates(kind, rarity, -amount);
    MoneyManager::instance->AddTorches(SellPrice(kind, rarity, amount));
    OnCardsSold.Raise(amount);
    AnalyticsManager::SendGoogleAnalytics("cardSold", {{"amount", amount},
                                                       {"rarity", RARITY_NAMES[rarity]},
                                                       {"goonOrItem", kind == CardKind::Goon}});
}

}  // namespace game::Mechanic
