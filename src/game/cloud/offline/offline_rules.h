#pragma once

#include <optional>
#include <string>

// What time away from the game is worth. All times are seconds.
namespace game::OfflineRules {

// Cash is earned for at most this long, and at this share of the usual rate.
inline constexpr float TIME_LIMIT = 8 * 60 * 60;
inline constexpr float EARNINGS_MULTIPLIER = 0.5f;

// A shorter absence is paid without a popup.
inline constexpr float SHORTEST_ABSENCE_FOR_POPUP = 300;

// In the early cities nothing happens offline until the city's first mission is done.
bool ProgressesOffline(int missionLevel, int missionSublevel);

struct Charges {
    int count = 0;
    float timer = 0;  // Towards the next one.
};

Charges Refill(Charges charges, int capacity, float secondsPerCharge, float timeAway);

struct Minutes {
    int whole = 0;
    float timer = 0;  // Towards the next one.
};

Minutes CountMinutes(float timer, float timeAway);

// `timeOfActivity`: how long the building has been open again, if it was shut down.
double Earnings(double cashPerCycle, float cycleSeconds, float timeAway,
                std::optional<int> timeOfActivity);

// To a tenth of an hour: "1.4H", "8H".
std::string HoursText(float seconds);

}  // namespace game::OfflineRules
