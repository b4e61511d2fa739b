#pragma once

#include <vector>

#include "game/core/content/content.h"
#include "game/shop/daily/daily_ladder.h"

namespace game {

// The day's free safes, from bronze to gold.
class DailySafesManager : public DailyLadder {
public:
    static inline Handle<DailySafesManager> instance;

    using DailyLadder::DailyLadder;

    // By step, from data/shop/daily.json.
    static std::vector<ContentType> ReadRewards();

private:
    int RewardsLength() const override { return std::ssize(rewards); }
    void Pay(int step) override;
    void SaveStep(int step) const override;
    void SaveStartOfDay() const override;
    void SetTakenTheFreeReward(bool taken) const override;
    void ScheduleReminder() const override;
    void UpdateUI() override;

    Task<> ThankThePlayer();

    std::vector<ContentType> rewards = ReadRewards();  // By step.
};

}  // namespace game
