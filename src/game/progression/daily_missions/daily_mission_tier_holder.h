#pragma once

#include "game/prelude.h"
#include "game/progression/daily_missions/daily_mission.h"

namespace game {

// One row of the daily missions screen. It fades away when its mission is claimed.
class DailyMissionTierHolder : public Component {
public:
    using Component::Component;

    void Show(const DailyMission& mission);

private:
    void OnCreated() override;
    void OnDisabled() override;
    void ClaimButtonOnClick();
    Task<> FadeOut();

    DailyMission dailyMission;
    Task<> fade;

    Button claimButton = Find<Button>("claimButton");
    Button infoButton = Find<Button>("infoButton");
    Object discord = Find("discord");
};

}  // namespace game
