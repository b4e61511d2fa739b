/*
 * Checks what packs and bought hours pay and where takebacks lead, around the values where a rule
 * changes.
 */
#include "game/shop/consumables/consumable_rules.h"

#include <gtest/gtest.h>

namespace game::ConsumableRules {
namespace {

TEST(ConsumableRules, PacksPayAFixedAmountOnlyBelowAHundred) {
    EXPECT_EQ(PackReward(0, 4, 2), 10000);
    // 49 * 2 = 98 is below a hundred and pays the fixed 1000, while 50 * 2 = 100 pays just that.
    EXPECT_EQ(PackReward(49, 2, 1), 1000);
    EXPECT_EQ(PackReward(50, 2, 1), 100);
    EXPECT_EQ(PackReward(30 * 60, 2, 3), 10800);
}

TEST(ConsumableRules, BoughtHoursPayAtLeastTheFixedAmount) {
    EXPECT_EQ(BoughtReward(180, 2), 1000);
    EXPECT_EQ(BoughtReward(50 * 60, 8), 24000);
    EXPECT_EQ(BoughtReward(1e6, 3), 1000);
}

TEST(ConsumableRules, TakebacksGoFiveSublevelsAndStopBelowLevelTwo) {
    // Ten sublevels make a level: two takebacks lead from {3, 2} to {2, 2}. From {2, 0} one leads
    // to {1, 5}, and the other two stay unused.
    const struct {
        LadderPlace from;
        int offered;
        LadderPlace to;
        int used;
    } cases[] = {{{3, 2}, 2, {2, 2}, 2}, {{1, 3}, 3, {1, 3}, 0}, {{2, 0}, 3, {1, 5}, 1}};
    for (auto [place, offered, to, used] : cases) {
        EXPECT_EQ(TakeBack(place, offered), used);
        EXPECT_EQ(place, to);
    }
}

}  // namespace
}  // namespace game::ConsumableRules
