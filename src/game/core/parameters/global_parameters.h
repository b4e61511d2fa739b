#pragma once

#include <map>
#include <optional>

#include "engine/base/event.h"
#include "game/core/content/safe_tier.h"

namespace services {
class Snapshot;
}

namespace game {

// Bounds of the pause between two random city events, in seconds.
struct RandomEventSystemGlobalParameters {
    int frequencyMax = 0;
    int frequencyMin = 0;
};

// Prices in diamonds.
struct ShopGlobalParameters {
    struct SafePrice {
        int one = 0;
        int ten = 0;
    };

    // Throws std::out_of_range for a tier that is not sold.
    int GetSafePrice(SafeTier safeTier, bool ten) const;

    std::map<SafeTier, SafePrice> safePrices;
};

// The values that operators tune for all players at once, kept current while the game runs.
namespace GlobalParameters {

// Absent until the database has held them: no event is scheduled and no safe is sold meanwhile.
inline std::optional<RandomEventSystemGlobalParameters> RandomEventSystem;
inline std::optional<ShopGlobalParameters> Shop;

// Raised after the operators changed something. Whatever shows a safe's price listens.
inline engine::Event<> OnChanged;

// Starts following the database, unless it already does.
void Initialize();

// Throws when a record cannot be read. One that the snapshot lacks keeps its value.
void Load(const services::Snapshot& snapshot);

}  // namespace GlobalParameters
}  // namespace game
