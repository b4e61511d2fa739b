/*
 * Pins the arithmetic that turns time spent away into refilled charges, torch minutes and cash,
 * mostly with values on either side of a limit.
 */
#include "game/cloud/offline/offline_rules.h"

#include <gtest/gtest.h>

namespace game::OfflineRules {
namespace {

constexpr float HOUR = 3600;

// The 100 seconds already on the timer join the time away: 100 + 1750 is 1850, two charges of 900
// with 50 left over. At the full count of 10 the remainder is dropped, and 1e15 seconds must still
// end at 10 and not overflow the count.
TEST(OfflineRules, ChargesCarryTheirTimerUntilFull) {
    const struct {
        Charges before;
        float away;
        Charges after;
    } cases[] = {
        {{7, 100}, 799, {7, 899}},      {{7, 100}, 800, {8, 0}},   {{7, 100}, 1750, {9, 50}},
        {{7, 100}, 10 * HOUR, {10, 0}}, {{9, 100}, 1000, {10, 0}}, {{3, 0}, 1e15f, {10, 0}},
    };
    for (const auto& [before, away, after] : cases) {
        const Charges refilled = Refill(before, 10, 900, away);
        EXPECT_EQ(refilled.count, after.count) << away;
        EXPECT_EQ(refilled.timer, after.timer) << away;
    }
}

TEST(OfflineRules, TorchMinutesIgnoreTheTimeLimit) {
    // 45 seconds on the timer and 72,020 away make 72,065, which is 1201 minutes and 5 seconds.
    const Minutes minutes = CountMinutes(45, 20 * HOUR + 20);
    EXPECT_EQ(minutes.whole, 1201);
    EXPECT_EQ(minutes.timer, 5);
}

TEST(OfflineRules, CashIsEarnedAtHalfRateForEightHoursAtMost) {
    // 8 cash every 4 seconds comes to 1 a second.
    EXPECT_EQ(Earnings(8, 4, 2 * HOUR, std::nullopt), 2 * HOUR);
    EXPECT_EQ(Earnings(8, 4, 20 * HOUR, std::nullopt), 8 * HOUR);

    EXPECT_EQ(Earnings(8, 4, 2 * HOUR, 5400), 5400);
    // Zero is a real cap that leaves nothing to earn, unlike an absent one.
    EXPECT_EQ(Earnings(8, 4, 2 * HOUR, 0), 0);
    EXPECT_EQ(Earnings(8, 4, 20 * HOUR, 70000), 8 * HOUR);
}

TEST(OfflineRules, EarlyCitiesNeedTheirFirstMission) {
    EXPECT_FALSE(ProgressesOffline(8, 0));
    EXPECT_TRUE(ProgressesOffline(8, 1));
    EXPECT_TRUE(ProgressesOffline(9, 0));
}

TEST(OfflineRules, HoursAreShownToATenth) {
    EXPECT_EQ(HoursText(300), "0.1H");
    // 900 seconds are exactly 0.25 hours, a tie that goes to the even digit.
    EXPECT_EQ(HoursText(900), "0.2H");
    EXPECT_EQ(HoursText(5000), "1.4H");
    EXPECT_EQ(HoursText(8 * HOUR), "8H");
}

}  // namespace
}  // namespace game::OfflineRules
