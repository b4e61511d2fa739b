#pragma once

#include "game/prelude.h"
#include "game/progression/daily_missions/daily_mission.h"

namespace game::CreatePanel {

// Explains a daily or weekly mission, and offers to lead the way where there is one.
Task<> DailyMissionInfo(DailyMission mission);

}  // namespace game::CreatePanel
