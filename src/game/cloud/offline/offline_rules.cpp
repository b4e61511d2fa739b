/*
 * Stateless arithmetic for time away: timers go in with the absence, and whole units come out with
 * the remainder.
 */
#include "game/cloud/offline/offline_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/math/numbers.h"

namespace game::OfflineRules {

// Level 8 with sublevel 0 gives false; 8 with 1, or 9 with 0, gives true.
bool ProgressesOffline(int missionLevel, int missionSublevel) {
    constexpr int LAST_EARLY_LEVEL = 8;
    return missionLevel > LAST_EARLY_LEVEL || missionSublevel != 0;
}

// With 2 of 5 charges, 60 on the timer, 300 per charge and 600 away, 660 gives 2 more and leaves
// 60. A full count drops the remainder.
Charges Refill(Charges charges, int capacity, float secondsPerCharge, float timeAway) {
    const float time = charges.timer + timeAway;
    const int gained = std::min(engine::ToInt(time / secondsPerCharge), capacity);
    if (charges.count + gained >= capacity) {
        return {capacity, 0};
    }
    return {charges.count + gained, std::fmod(time, secondsPerCharge)};
}

// A timer of 10 and 125 away give 2 minutes and leave 15.
Minutes CountMinutes(float timer, float timeAway) {
    constexpr int MINUTE = 60;
    const float time = timer + timeAway;
    return {engine::ToInt(time) / MINUTE, std::fmod(time, float{MINUTE})};
}

double Earnings(double cashPerCycle, float cycleSeconds, float timeAway,
                std::optional<int> timeOfActivity) {
    double seconds = std::min(timeAway, TIME_LIMIT);
    if (timeOfActivity) {
        seconds = std::clamp<double>(*timeOfActivity, 0, seconds);
    }
    // Unfinished cycles pay their share: 100 per 10-second cycle over 7200 seconds gives 36000.
    return cashPerCycle / cycleSeconds * seconds * EARNINGS_MULTIPLIER;
}

std::string HoursText(float seconds) {
    // 5000 seconds are 13.9 tenths, rounded to 14, hence "1.4H".
    const double tenths = engine::Round(seconds / 3600 * 10);
    return engine::ToTrimmedText(tenths / 10, 1) + "H";
}

}  // namespace game::OfflineRules
