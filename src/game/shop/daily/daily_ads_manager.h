#pragma once

#include <vector>

#include "game/shop/daily/daily_ladder.h"

namespace game {

class PostOfficeBuildingScript;

// The day's free diamonds. The post office flies its flag while some are left.
class DailyAdsManager : public DailyLadder {
public:
    static inline Handle<DailyAdsManager> instance;

    using DailyLadder::DailyLadder;

    void SetPostOfficeBuildingScript(Handle<PostOfficeBuildingScript> building);

    // Diamonds, by step, from data/shop/daily.json.
    static std::vector<int> ReadRewards();

private:
    int RewardsLength() const override { return std::ssize(rewards); }
    void Pay(int step) override;
    void SaveStep(int step) const override;
    void SaveStartOfDay() const override;
    void SetTakenTheFreeReward(bool taken) const override;
    void ScheduleReminder() const override;
    void UpdateUI() override;
    void UpdatePostOfficeBuilding() const;

    std::vector<int> rewards = ReadRewards();  // Diamonds, by step.
    Handle<PostOfficeBuildingScript> postOfficeBuildingScript;

    Image diamondsIcon = Find<Image>("diamondsIcon");
    Text rewardAmountText = Find<Text>("rewardAmountText");
};

}  // namespace game
