#pragma once

#include "game/cloud/records/login_reward.h"
#include "game/prelude.h"

namespace game {

// One cell of the login calendar (RewardDay.qml).
class RewardDayButton : public Component {
public:
    using Component::Component;

    // Both days count from 0; `today` is the one that the next claim pays.
    void SetUpRewardDay(const LoginReward& reward, int day, int today) const;
};

}  // namespace game
