/*
 * Defines the kinds of goons and items and ties each to its catalogue spelling at compile time.
 * The enumerators' positions serve as indexes into the name arrays and into tables elsewhere, so
 * their order is part of the data. The NameOf overloads are the one source of the spellings, from
 * which the arrays are built.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/base/enum_names.h"

namespace game {

// The number also picks the row of business multipliers and the animation lengths, so a new type
// or a new order has to be matched there. Brawler is 2 and reads the third entry of each.
enum class GoonType { Manager, Schemer, Brawler };
enum class ItemType { Head, Chest, Legs, Weapon };

// Goons and items name their rarities differently, but share the index 0 to 3.
enum class GoonRarity { Casual, Fan, Hardcore, Legend };
enum class ItemRarity { Common, Uncommon, Epic, Legendary };

// Bounds the loops over rarities, so a list indexed by rarity needs at least this many entries.
inline constexpr int NUMBER_OF_RARITIES = 4;
inline constexpr int NUMBER_OF_ITEM_TYPES = 4;
// An enum can't be looped over by itself, so this lists its values in order.
inline constexpr ItemType ITEM_TYPES[] = {ItemType::Head, ItemType::Chest, ItemType::Legs,
                                          ItemType::Weapon};

// As the catalogue spells them. Saved games hold the goons' ones, so they never change.
constexpr std::string_view NameOf(GoonType type) {
    switch (type) {
        case GoonType::Manager:
            return "Manager";
        case GoonType::Schemer:
            return "Schemer";
        case GoonType::Brawler:
            return "Brawler";
    }
    // Only a value outside the enum gets here, and its name is empty instead of an error.
    return {};
}

constexpr std::string_view NameOf(GoonRarity rarity) {
    switch (rarity) {
        case GoonRarity::Casual:
            return "Casual";
        case GoonRarity::Fan:
            return "Fan";
        case GoonRarity::Hardcore:
            return "Hardcore";
        case GoonRarity::Legend:
            return "Legend";
    }
    return {};
}

constexpr std::string_view NameOf(ItemType type) {
    switch (type) {
        case ItemType::Head:
            return "Head";
        case ItemType::Chest:
            return "Chest";
        case ItemType::Legs:
            return "Legs";
        case ItemType::Weapon:
            return "Weapon";
    }
    return {};
}

constexpr std::string_view NameOf(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Common:
            return "Common";
        case ItemRarity::Uncommon:
            return "Uncommon";
        case ItemRarity::Epic:
            return "Epic";
        case ItemRarity::Legendary:
            return "Legendary";
    }
    return {};
}

// Indexed by the enumerator's number: GOON_RARITY_NAMES[3] is "Legend". The enum given first
// decides which NameOf overload is used.
inline constexpr auto GOON_TYPE_NAMES = engine::NamesOf<GoonType, NameOf>();
inline constexpr auto GOON_RARITY_NAMES = engine::NamesOf<GoonRarity, NameOf>();
inline constexpr auto ITEM_TYPE_NAMES = engine::NamesOf<ItemType, NameOf>();
inline constexpr auto ITEM_RARITY_NAMES = engine::NamesOf<ItemRarity, NameOf>();

// A count that no longer matches its list stops the build here. Only lengths are compared, so a
// wrong order passes unnoticed.
static_assert(GOON_RARITY_NAMES.size() == NUMBER_OF_RARITIES);
static_assert(ITEM_RARITY_NAMES.size() == NUMBER_OF_RARITIES);
static_assert(ITEM_TYPE_NAMES.size() == NUMBER_OF_ITEM_TYPES);
static_assert(std::size(ITEM_TYPES) == NUMBER_OF_ITEM_TYPES);

// The words that the player reads. Goons and items use the same ones for their rarities.
std::string RarityToString(int rarity);
// Gives a plural for display, such as "MANAGERS", so it can't stand in for NameOf, whose "Manager"
// is the spelling in the data. It throws std::out_of_range for an unknown type.
std::string GoonTypeToString(GoonType type);
std::string ItemTypeToString(ItemType type);

}  // namespace game
