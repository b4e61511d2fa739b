#pragma once

#include "game/cloud/records/login_reward.h"
#include "game/prelude.h"

namespace game {

class RewardDayButton;

// The login calendar: one reward every 24 hours. A missed day is not lost, it only waits.
class LoginRewards : public Component {
public:
    static inline Handle<LoginRewards> instance;

    using Component::Component;

    // A reward has been taken in this session, or less than a day before it began.
    bool Claimed() const { return claimed; }

    // Raised when the reward counts as taken: with whether one still waits, and with 1.
    static inline Event<bool> OnDailyLoginClaimed;
    static inline Event<int> OnDailyLoginClaimedInt;

private:
    void OnCreated() override;
    void OnEnabled() override { LoadDays(); }
    void OnFrame() override { UpdateClaimButton(); }

    Task<> Init();
    Task<> Claim();
    void GiveAward(const LoginReward& reward) const;
    void SetClaimed();

    void LoadDays();
    void UpdateClaimButton() const;

    bool claimed = false;
    std::array<std::vector<Handle<RewardDayButton>>, 2> allDays;  // This week's and the next's.

    std::vector<Object> weeks = FindAll("week");
    Button claimButton = Find<Button>("loginRewardsClaimButton");
};

}  // namespace game
