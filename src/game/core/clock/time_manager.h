#pragma once

#include "game/cloud/records/load_records.h"
#include "game/prelude.h"

namespace game {

// The game's clock, and what grows with it: uncollected torches, charges and play time. Timestamps
// are milliseconds of server time since the Unix epoch; timers are seconds.
class TimeManager : public Component {
public:
    static constexpr std::int64_t MILLISECONDS_IN_A_SECOND = 1000;
    static constexpr std::int64_t MILLISECONDS_IN_A_MINUTE = 60 * MILLISECONDS_IN_A_SECOND;
    static constexpr std::int64_t MILLISECONDS_IN_AN_HOUR = 60 * MILLISECONDS_IN_A_MINUTE;
    static constexpr std::int64_t MILLISECONDS_IN_A_DAY = 24 * MILLISECONDS_IN_AN_HOUR;
    static constexpr std::int64_t MILLISECONDS_IN_A_WEEK = 7 * MILLISECONDS_IN_A_DAY;

    static constexpr int MAX_FIGHT_CHARGES = 10;
    static constexpr int MAX_CLUB_FIGHT_CHARGES = 5;
    static constexpr float CHARGE_TIME = 900;
    static constexpr float CLUB_FIGHT_CHARGE_TIME = 300;
    static constexpr float TORCH_TIME = 60;

    static inline Handle<TimeManager> instance;

    using Component::Component;

    // For the load: nothing is saved.
    void LoadData(const TimeManagerLoad& load);
    void LoadStartTimestamp(std::int64_t timestamp);

    // The time. The start is when this load took the server's time, the quit the last save before.
    std::int64_t CurrentTimestamp() const;
    double SecondsSinceStart() const;  // Real time, which the clock adds to the start.
    std::int64_t StartTimestamp() const { return state.startTimestamp; }
    std::int64_t QuitTimestamp() const { return state.quitTimestamp; }
    float ElapsedTime() const;  // Milliseconds away.
    int TotalPlayTime() const { return state.totalPlayTime; }

    // Torches.
    double TorchesPerMinute() const;
    double UncollectedTorches() const { return state.uncollectedTorches; }
    void SetUncollectedTorches(double torches);
    void CollectUncollectedTorches(const Object& caller, float rewardMultiplier);

    // Charges. More than the maximum is cut to it, and restarts the timer.
    int AvailableFightCharges() const { return state.availableCharges; }
    void SetAvailableFightCharges(int charges);
    void RefreshCharges();
    int AvailableClubFightCharges() const { return state.availableClubFightCharges; }
    void SetAvailableClubFightCharges(int charges);
    bool FightChargesAreFullAndSpendable() const;
    bool ClubFightChargesAreFullAndSpendable() const;

    // Daily things. The two timestamps are saved as the server's time.
    int LoginDay() const { return state.loginDay; }
    void SetLoginDay(int day);
    std::int64_t LoginRewardsTimestamp() const { return state.loginRewardsTimestamp; }
    void SetLoginRewardsTimestamp(std::int64_t timestamp);
    std::int64_t ClubJoinTimestamp() const { return state.clubJoinTimestamp; }
    void SetClubJoinTimestamp(std::int64_t timestamp);
    float ElapsedTimeForClubJoin() const;  // Milliseconds from the join to this load.
    bool TakenTheFreeSafe() const { return takenTheFreeSafe; }
    void SetTakenTheFreeSafe(bool taken);
    std::string RankListsUpdateTimer() const;

    // "05:07:09" or "2d:05:07:09"; "3H AGO"; and the largest unit alone, "3H".
    static std::string ConvertLongTimestampToHHMMSSString(std::int64_t duration);
    static std::string TimestampToAgoString(std::int64_t timestamp);
    static std::string AgeToString(std::int64_t age);
    static std::string TimestampToString(std::int64_t duration);

    Event<> TickEverySecond;
    Event<> OnSave;
    // With whether the charges are full and spendable.
    Event<bool> onChargesChanged;
    Event<bool> OnClubFightChargesChanged;
    // With whether the free safe is still there.
    Event<bool> OnFreeSafeStatusChanged;

    // Seconds counted towards the next torches and charges; saved with the player.
    float torchesPerMinuteCooldownTimer = 0;
    float chargesCooldownTimer = 0;
    float clubFightChargesCooldownTimer = 0;

    bool takenTheFreeDiamonds = false;
    std::int64_t rankListsUpdateTimerTimestamp = 0;

private:
    void OnStart() override;
    void UpdateEverySecond();
    void CheckTimestamps() const;

    TimeManagerLoad state;
    int secondsSinceSave = 0;
    bool takenTheFreeSafe = false;
};

}  // namespace game
