#pragma once

#include "game/cloud/records/club_records.h"
#include "game/prelude.h"

namespace game::CreatePanel {

// What counts for a mission and what it pays, with a way on to the rewards of larger clubs.
Task<> ClubMissionInfo(ClubMissionFirebasePart mission);

// Announces the reward, which the inbox pays.
Task<> ClubMissionFinished(ClubMissionRewardType rewardType);

}  // namespace game::CreatePanel
