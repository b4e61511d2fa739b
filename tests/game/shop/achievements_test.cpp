/*
 * Checks which achievements follow from reported totals and single amounts, and that the names
 * sent are on the platform's list. The service gets a callback that collects names in a set; tests
 * report events and compare what has gathered.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/data/data_node.h"
#include "game/shop/achievements/cloud_once_service.h"

namespace game {
namespace {

using Names = std::set<std::string>;

class ShopAchievements : public testing::Test {
protected:
    // Empties the set as it returns it, so each comparison sees only the names added since the
    // last.
    Names Unlocked() { return std::exchange(unlocked, {}); }

    // Declared before the service, whose callback writes to it, so that it is built first and
    // destroyed last.
    Names unlocked;
    CloudOnceService service{[this](std::string_view name) { unlocked.emplace(name); }};
};

TEST_F(ShopAchievements, TotalsUnlockOnlyTheirCurrentBand) {
    service.BuildingsUpgraded(30);
    service.SafesOpen(9, SafeTier::Silver);
    service.SafesOpen(10, SafeTier::LesserItem);
    EXPECT_EQ(Unlocked(), Names());

    // Amounts add up: 30 + 90 = 120 passes 50 and 100. The next call makes 1120 and must not send
    // the lower names again.
    service.BuildingsUpgraded(90);
    EXPECT_EQ(Unlocked(),
              (Names{"BuildingsUpgraded100LevelsTotal", "BuildingsUpgraded50LevelsTotal"}));
    service.BuildingsUpgraded(1000);
    EXPECT_EQ(Unlocked(), Names{"BuildingsUpgraded1000LevelsTotal"});
    service.SafesOpen(10, SafeTier::Gold);
    EXPECT_EQ(Unlocked(), (Names{"UseButtonOpen10xGoldSafes", "Open10GoldSafesInTotal"}));
}

TEST_F(ShopAchievements, SpentTorchesCountAgainstTheTotal) {
    service.TorchesEarned(999);
    service.TorchesEarned(-1000);
    // The total is now 999 - 1000 + 10,001 = 10,000, which is not yet enough; one more torch
    // unlocks it.
    service.TorchesEarned(10001);
    EXPECT_EQ(Unlocked(), (Names{"Spend1000TorchesInOneGo", "Gain1000TorchesInOneGo"}));
    service.TorchesEarned(1);
    EXPECT_EQ(Unlocked(), Names{"Spend10kTorchesInTotal"});
}

TEST_F(ShopAchievements, ThePlatformKnowsEveryName) {
    for (int i = 0; i < 100; ++i) {
        service.BuildingsUpgraded(50);
        for (int tier = 0; tier < 4; ++tier) {
            service.SafesOpen(10, static_cast<SafeTier>(tier));
        }
    }
    for (const double amount : {1e6, -1e6}) {
        service.CashEarned(amount);
        service.TorchesEarned(amount);
        service.DiamondsEarned(amount);
    }
    service.UnlockPassiveIncome();
    // Read directly, because Unlocked() would empty the set before the comparison with the
    // platform's list.
    EXPECT_EQ(unlocked.size(), 38);

    for (const auto& entry : engine::DataNode::Load("data/services/achievements.json").Items()) {
        // Known names are crossed off, so whatever stays is a name that the platform lacks.
        unlocked.erase(entry["id"].Text());
    }
    EXPECT_EQ(unlocked, Names());
}

}  // namespace
}  // namespace game
