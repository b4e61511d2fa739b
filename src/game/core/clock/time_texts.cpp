/*
 * Turns millisecond durations into the short texts declared in TimeManager. Split breaks a
 * duration into units, and each formatter either prints them all as a clock or picks the largest
 * one that is not zero.
 */
#include "game/core/clock/time_manager.h"

namespace game {
namespace {

struct Duration {
    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

// Days are unbounded, while the other parts are remainders within the next larger unit.
// 191,229,000 ms gives 2 days, 5 hours, 7 minutes and 9 seconds, as 53 whole hours % 24 is 5.
Duration Split(std::int64_t milliseconds) {
    return {.days = milliseconds / TimeManager::MILLISECONDS_IN_A_DAY,
            .hours = milliseconds / TimeManager::MILLISECONDS_IN_AN_HOUR % 24,
            .minutes = milliseconds / TimeManager::MILLISECONDS_IN_A_MINUTE % 60,
            .seconds = milliseconds / TimeManager::MILLISECONDS_IN_A_SECOND % 60};
}

}  // namespace

std::string TimeManager::ConvertLongTimestampToHHMMSSString(std::int64_t duration) {
    // A countdown that has run out is held at zero, so no part gets a minus sign.
    const auto [days, hours, minutes, seconds] = Split(std::max<std::int64_t>(duration, 0));
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    return days > 0 ? fmt::format("{}d:{}", days, clock) : clock;
}

std::string TimeManager::TimestampToAgoString(std::int64_t timestamp) {
    return AgeToString(instance->CurrentTimestamp() - timestamp);
}

std::string TimeManager::AgeToString(std::int64_t age) {
    // Whole units are cut, not rounded: 47 hours reads "1 DAY AGO".
    const Duration parts = Split(age);
    if (parts.days != 0) {
        return fmt::format("{} {} AGO", parts.days, parts.days == 1 ? "DAY" : "DAYS");
    }
    if (parts.hours != 0) {
        return fmt::format("{}H AGO", parts.hours);
    }
    return parts.minutes != 0 ? fmt::format("{}MIN AGO", parts.minutes) : "<1 MIN AGO";
}

std::string TimeManager::TimestampToString(std::int64_t duration) {
    const Duration parts = Split(duration);
    if (parts.days != 0) {
        return fmt::format("{}D", parts.days);
    }
    if (parts.hours != 0) {
        return fmt::format("{}H", parts.hours);
    }
    return parts.minutes != 0 ? fmt::format("{}M", parts.minutes) : "0S";
}

}  // namespace game
