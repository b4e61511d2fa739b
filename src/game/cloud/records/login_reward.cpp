/*
 * Maps one login reward, its type stored as a number.
 */
#include "game/cloud/records/login_reward.h"

namespace game {

void MapFields(FieldMapper& map, LoginReward& reward) {
    map("rewardType", reward.rewardType);
    map("id", reward.id);
    map("amount", reward.amount);
}

}  // namespace game
