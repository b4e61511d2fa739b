#pragma once

#include <string>

#include "game/cloud/records/record_json.h"

namespace game {

enum class RewardType { Diamonds, Goon, Item, Safe };

// One day of the login calendar, stored at LoginRewards/<day>.
struct LoginReward {
    RewardType rewardType = RewardType::Diamonds;
    std::string id;  // A goon's or item's definition id in decimal, or a safe's name.
    int amount = 0;
};

void MapFields(FieldMapper& map, LoginReward& reward);

}  // namespace game
