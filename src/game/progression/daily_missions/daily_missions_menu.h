#pragma once

#include "game/prelude.h"

namespace game {

class DailyMissionTierHolder;

// Lists the daily or the weekly set, with its bonus and the time until it is renewed.
class DailyMissionsMenu : public Component {
public:
    static inline Handle<DailyMissionsMenu> instance;

    using Component::Component;

private:
    void OnCreated() override;
    void OnEnabled() override { UpdateUI(); }

    void Init(bool weekly);
    void UpdateUI();
    void UpdateTimerText() const;

    bool isWeekly = false;

    std::vector<Handle<DailyMissionTierHolder>> dailyMissionTierHolders;
    Button claimButton = Find<Button>("bonusButton");
    Text timerText = Find<Text>("timerText");
    Text missionRewardText = Find<Text>("bonusText");
    Object dailyRedDot = Find("dailyRedDot");
    Object weeklyRedDot = Find("weeklyRedDot");
};

}  // namespace game
