#pragma once

#include <array>

#include "game/core/wallet/consumable_type.h"

namespace engine {
class DataNode;
}

namespace game {

// So many of each consumable: one prize of a consumable safe, or several together.
struct ConsumablesPackage {
    // {"fightCharges": 1, "cash4Hours": 2}
    static ConsumablesPackage Read(const engine::DataNode& node);

    int operator[](ConsumableType type) const { return counts[static_cast<int>(type)]; }
    ConsumablesPackage& operator+=(const ConsumablesPackage& other);

    // What it is worth, which makes it rarer.
    int TorchValue() const;

    std::array<int, CONSUMABLE_TYPE_COUNT> counts{};  // By ConsumableType.
};

}  // namespace game
