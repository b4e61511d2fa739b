/*
 * Turns kinds into the words that the player reads. Rarities and item types pass through a WordOf
 * overload, which picks an entry of Strings, and then Said, which calls it for the text; goon
 * types have fixed words here. On both paths a value outside the enum ends in std::out_of_range.
 */
#include "game/goons/definitions/kinds.h"

#include <stdexcept>

#include "game/core/text/strings.h"

namespace game {
namespace {

constexpr const Strings::Entry* WordOf(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Common:
            return &Strings::Common;
        case ItemRarity::Uncommon:
            return &Strings::Uncommon;
        case ItemRarity::Epic:
            return &Strings::Epic;
        case ItemRarity::Legendary:
            return &Strings::Legendary;
    }
    // Reached only by a number outside the enum, such as a rarity of 4 cast by RarityToString. The
    // switch has no default, so that a compiler can warn when a new rarity is left out.
    return nullptr;
}

constexpr const Strings::Entry* WordOf(ItemType type) {
    switch (type) {
        case ItemType::Head:
            return &Strings::HeadWear;
        case ItemType::Chest:
            return &Strings::ChestWear;
        case ItemType::Legs:
            return &Strings::LegWear;
        case ItemType::Weapon:
            return &Strings::Weapons;
    }
    return nullptr;
}

std::string Said(const Strings::Entry* word) {
    if (word == nullptr) {
        throw std::out_of_range("no such kind");
    }
    return (*word)();
}

}  // namespace

// Takes a goon's rarity as well, since the index is all that counts: 3 reads as Legendary for a
// Legend too.
std::string RarityToString(int rarity) {
    return Said(WordOf(static_cast<ItemRarity>(rarity)));
}

std::string GoonTypeToString(GoonType type) {
    switch (type) {
        case GoonType::Manager:
            return "MANAGERS";
        case GoonType::Schemer:
            return "SCHEMERS";
        case GoonType::Brawler:
            return "BRAWLERS";
    }
    throw std::out_of_range("no such goon type");
}

std::string ItemTypeToString(ItemType type) {
    return Said(WordOf(type));
}

}  // namespace game
