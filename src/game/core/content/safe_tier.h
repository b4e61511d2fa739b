/*
 * Lists the safe tiers that key the safe prices and pair with reward types.
 */
#pragma once

namespace game {

enum class SafeTier {
    Bronze,
    Silver,
    Gold,
    Diamond,
    LesserItem,
    GreaterItem,
    Consumable,
    GreaterConsumable,
    LesserConsumable,
    LesserGoon,
    GreaterGoon,
};

}  // namespace game
