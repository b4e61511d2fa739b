#pragma once

#include <array>

#include "engine/base/event.h"
#include "game/goons/definitions/kinds.h"

namespace services {
class Snapshot;
}

namespace game {

enum class CardKind { Goon, Item };

// Duplicate cards. A second copy of a goon or item becomes a card of its rarity (0 to 3), which
// pays for star-ups and can be melded or sold.
namespace Mechanic {

using CardCounts = std::array<int, NUMBER_OF_RARITIES>;

inline constexpr int CARDS_PER_MELD = 5;

// Torches, by the rarity received and by the rarity sold.
inline constexpr CardCounts MELD_PRICES{0, 3000, 7500, 12000};
inline constexpr CardCounts GOON_CARD_VALUES{3000, 4500, 7000, 10000};
inline constexpr CardCounts ITEM_CARD_VALUES{400, 750, 1200, 2000};

// With the number of cards that were given up.
inline engine::Event<int> OnCardsSold;
inline engine::Event<int> OnCardsMelded;
inline engine::Event<> OnDuplicatesChanged;

// Takes the saved game's "duplicates", after its goons and items. It need not exist.
void LoadData(const services::Snapshot& duplicates);

// Old saves count copies on each goon and item. These keep the spare ones for LoadData to credit,
// which is also when the goon's or item's own count is stored as one.
void ConvertGoonDuplicates(int rarity, int amount, int goonId);
void ConvertItemDuplicates(int rarity, int amount, int itemId);

// Forgets the cards of the last load, and those that it left waiting to be converted: a load that
// failed must not hand them to the next one, which may be another player's. Each load begins with
// this.
void ResetValues();

// A negative amount removes cards; the caller checks that there are enough.
const CardCounts& Duplicates(CardKind kind);
void AddDuplicates(CardKind kind, int rarity, int amount);
void AddGoonDuplicates(int rarity, int amount);
void AddItemDuplicates(int rarity, int amount);

bool HasTorchesToMeld(int rarityYouWillGet);
bool HasCardsToMeld(CardKind kind, int rarityYouWillGet);
void Meld(CardKind kind, int rarityYouWillGet);

double SellPrice(CardKind kind, int rarity, int amount);
// Does nothing for more cards than are owned.
void Sell(CardKind kind, int rarity, int amount);

}  // namespace Mechanic
}  // namespace game
