#pragma once

#include <string>
#include <string_view>

namespace game {

enum class GoonType { Manager, Schemer, Brawler };
enum class ItemType { Head, Chest, Legs, Weapon };

// Goons and items name their rarities differently, but share the index 0 to 3.
enum class GoonRarity { Casual, Fan, Hardcore, Legend };
enum class ItemRarity { Common, Uncommon, Epic, Legendary };

inline constexpr int NUMBER_OF_RARITIES = 4;
inline constexpr int NUMBER_OF_ITEM_TYPES = 4;
inline constexpr ItemType ITEM_TYPES[] = {ItemType::Head, ItemType::Chest, ItemType::Legs,
                                          ItemType::Weapon};

// As the catalogue spells them. Saved games hold the goons' ones, so they never change.
inline constexpr std::string_view GOON_TYPE_NAMES[] = {"Manager", "Schemer", "Brawler"};
inline constexpr std::string_view GOON_RARITY_NAMES[] = {"Casual", "Fan", "Hardcore", "Legend"};
inline constexpr std::string_view ITEM_TYPE_NAMES[] = {"Head", "Chest", "Legs", "Weapon"};
inline constexpr std::string_view ITEM_RARITY_NAMES[] = {"Common", "Uncommon", "Epic", "Legendary"};

// The words that the player reads. Goons and items use the same ones for their rarities.
std::string RarityToString(int rarity);
std::string GoonTypeToString(GoonType type);
std::string ItemTypeToString(ItemType type);

}  // namespace game
