#pragma once

#include <string>

#include "engine/math/random.h"
#include "game/cloud/records/club_records.h"
#include "game/core/content/content.h"

// What a club is asked to do and what it gets for it. Both grow with the number of members.
namespace game::ClubMissionRules {

// The first type that neither slot has, so a finished mission is never repeated at once.
ClubMissionType UnoccupiedType(ClubMissionType first, ClubMissionType second);

ClubMissionFirebasePart Roll(ClubMissionType type, int memberCount, engine::Random& random);
int RatingGain(int memberCount);

// What every member is given.
Content RewardOf(ClubMissionRewardType rewardType);

}  // namespace game::ClubMissionRules
