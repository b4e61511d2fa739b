#pragma once

#include <cstdint>
#include <string>

#include "game/prelude.h"

namespace services {
class Snapshot;
}

namespace game {

// A day's row of rewards: the first is free, and each of the others costs an advert. It starts over
// a day after the first claim.
class DailyLadder : public Component {
public:
    using Component::Component;

    // The saved game's "dailyAds" or "dailySafes", once the clock has its start.
    void LoadData(const services::Snapshot& saved);

    int RewardStep() const { return rewardStep; }
    bool ClaimedAllRewards() const { return rewardStep >= RewardsLength(); }
    std::string WatchAnAdButtonText() const;

    // The free step, and whichever step is next.
    void ClaimReward();
    void GiveReward();

    // With whether there are steps left: false when it is used up, true when that day is over.
    Event<bool> OnClaimedAllRewards;
    // With 1, for each step that an advert paid for.
    Event<int> OnAdWatched;

protected:
    virtual int RewardsLength() const = 0;
    virtual void Pay(int step) = 0;
    virtual void SaveStep(int step) const = 0;
    virtual void SaveStartOfDay() const = 0;
    virtual void SetTakenTheFreeReward(bool taken) const = 0;
    virtual void ScheduleReminder() const = 0;

    void OnCreated() override;
    virtual void UpdateUI();

private:
    void SetRewardStep(int step);
    void StartDay();
    void UpdateTimerText();

    int rewardStep = 0;
    std::int64_t timestampOfFirstClaim = 0;

    Object timerParent = Find("timerParent");
    Text timerText = Find<Text>("timerText");
    Button freeButton = Find<Button>("freeButton");
    Object adButton = Find("adButton");
};

}  // namespace game
