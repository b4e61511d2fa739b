#pragma once

#include <vector>

#include "game/goons/definitions/goon_data.h"

namespace game {

// The goons of the story, and those that the tutorial gives away.
struct TutorialCast {
    static const TutorialCast& Get();

    const GoonData& tutorialManagerGoonData;
    const GoonData& tutorialEnemyGoonData;
    const GoonData& tutorialManagerGoonReward;
    std::vector<const GoonData*> promoGoonRewards;
};

}  // namespace game
