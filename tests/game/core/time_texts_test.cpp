/*
 * Puts one table of durations through three TimeManager texts, so a row shows how the same number
 * of milliseconds reads as a countdown, an age and a largest unit.
 */
#include <gtest/gtest.h>

#include "game/core/clock/time_manager.h"

namespace game {
namespace {

TEST(TimeTexts, ShowADurationAsACountdownAnAgeAndALargestUnit) {
    constexpr auto HOUR = TimeManager::MILLISECONDS_IN_AN_HOUR;
    constexpr auto DAY = TimeManager::MILLISECONDS_IN_A_DAY;
    // 5 * HOUR + 429'000 is 5 hours, 7 minutes and 9 seconds, and 90'061'000 is one each of day,
    // hour, minute and second.
    const struct {
        std::int64_t milliseconds;
        std::string countdown;
        std::string age;
        std::string largestUnit;
    } cases[] = {
        {-1, "00:00:00", "<1 MIN AGO", "0S"},
        {59'000, "00:00:59", "<1 MIN AGO", "0S"},
        {60'000, "00:01:00", "1MIN AGO", "1M"},
        {5 * HOUR + 429'000, "05:07:09", "5H AGO", "5H"},
        {90'061'000, "1d:01:01:01", "1 DAY AGO", "1D"},
        {30 * DAY, "30d:00:00:00", "30 DAYS AGO", "30D"},
    };
    for (const auto& [milliseconds, countdown, age, largestUnit] : cases) {
        EXPECT_EQ(TimeManager::ConvertLongTimestampToHHMMSSString(milliseconds), countdown);
        EXPECT_EQ(TimeManager::AgeToString(milliseconds), age);
        EXPECT_EQ(TimeManager::TimestampToString(milliseconds), largestUnit);
    }
    // Whole division alone would turn -1 into zero, but not two hours below it.
    EXPECT_EQ(TimeManager::ConvertLongTimestampToHHMMSSString(-2 * HOUR), "00:00:00");
}

}  // namespace
}  // namespace game
