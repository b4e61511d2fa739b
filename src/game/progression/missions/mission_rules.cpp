/*
 * Works out what a mission asks and what it pays from the economy passed in, keeping no state
 * between calls. Goals depend on the county reached, with caps on some of them, and rewards are a
 * weighted draw in which the mission's type and the city rule out certain kinds. Chance enters
 * only through the Random argument.
 */
#include "game/progression/missions/mission_rules.h"

#include <algorithm>

#include "engine/math/numbers.h"
#include "game/core/profile/mission_levels.h"

namespace game {
namespace {

constexpr int LEAST_GOAL_MINUTES = 10;
constexpr int MOST_GOAL_MINUTES = 100;
constexpr int BASE_TORCHES_GOAL = 1000;
constexpr int MOST_FIGHTS = 5;
constexpr int MOST_SAFES = 10;
constexpr int COUNTIES_WITH_FEWER_LEVELS = 4;
constexpr float LEVELS_SHARE_PER_COUNTY = 0.2f;

constexpr int REWARD_MINUTES = 30;
constexpr double CASH_WITHOUT_BUILDINGS = 100;
constexpr int BASE_DIAMONDS = 5;
constexpr int MOST_DIAMONDS = 25;

struct RewardWeights {
    int cash = 30;
    int torches = 30;
    int worseSafe = 15;
    int betterSafe = 10;
    int diamonds = 10;

    int Total() const { return cash + torches + worseSafe + betterSafe + diamonds; }
};

// A weight of 0 takes a kind out of the draw, so a torch mission does not pay torches. Fields left
// out keep their defaults: SpendTorches totals 30 + 15 + 10 + 10 = 65.
RewardWeights WeightsOf(MissionType type) {
    using enum MissionType;
    switch (type) {
        case SpendTorches:
        case EarnTorches:
            return {.torches = 0};
        case Cash:
        case BuildingUpgrade:
        case BuyBuilding:
        case TotalBuildingLevel:
            return {.cash = 0};
        case Safe:
            return {.worseSafe = 0, .betterSafe = 0};
        default:
            return {};
    }
}

MissionRewardType SafeFor(int missionLevel, int silverFrom, int goldFrom) {
    using enum MissionRewardType;
    // Gold is tested first, so `goldFrom` has to be above `silverFrom` or silver would never come
    // up.
    return missionLevel >= goldFrom     ? GoldSafe
           : missionLevel >= silverFrom ? SilverSafe
                                        : BronzeSafe;
}

}  // namespace

double GenerateMissionGoal(const MissionData& mission, const MissionEconomy& economy) {
    // The counties already left behind, by whole division. With 3 behind, the player is in county
    // 4 and goals are worth 13 minutes; from 90 on they stay at 100.
    const int countiesLeft = (economy.missionLevel - FIRST_CITY_LEVEL) / CITIES_PER_COUNTY;
    const int county = countiesLeft + 1;
    const int minutes = std::min(LEAST_GOAL_MINUTES + countiesLeft, MOST_GOAL_MINUTES);

    using enum MissionType;
    switch (mission.missionType) {
        case SpendTorches:
        case EarnTorches:
            // The base keeps the goal above 0 without any income. At 50 torches a minute, 13
            // minutes give 650 + 1000 = 1650.
            return minutes * economy.torchesPerMinute + BASE_TORCHES_GOAL;
        case PVP:
        case PVE:
            return std::min(county, MOST_FIGHTS);
        case Cash:
            return economy.cashPerSecond * minutes * 60;
        case Safe:
            return std::min(county, MOST_SAFES);
        case BuyBuilding:
            return 1;
        case TotalBuildingLevel: {
            // County 1 asks a fifth and county 5 the whole. A total of 50 in county 2 becomes 50 *
            // 0.4 = 20.
            const float share = county <= COUNTIES_WITH_FEWER_LEVELS
                                    ? static_cast<float>(county) * LEVELS_SHARE_PER_COUNTY
                                    : 1;
            return engine::Round(static_cast<float>(mission.missionGoal) * share);
        }
        default:
            return mission.missionGoal;
    }
}

MissionReward RandomReward(MissionType missionType, const MissionEconomy& economy,
                           engine::Random& random) {
    const int city = economy.logicalLevel % CITIES_PER_COUNTY;
    RewardWeights weights = WeightsOf(missionType);
    if (city == 0) {
        weights.cash = 0;
    }

    int roll = random.Int(0, weights.Total());
    // Each call takes its weight off the roll, and the first to bring it below 0 wins. With 30 for
    // cash and 30 for torches, a roll of 45 drops to 15, then to -15, and pays torches. A weight
    // of 0 cannot win, and what passes all four tests pays diamonds.
    const auto fallsOn = [&roll](int weight) { return (roll -= weight) < 0; };
    if (fallsOn(weights.cash)) {
        // Half an hour of income times the city's place in the county: 2 a second in city 1 pays 2
        // * 1800 * 2 = 7200.
        const double cash = economy.cashPerSecond * REWARD_MINUTES * 60 * (city + 1);
        return {MissionRewardType::Cash, cash > 0 ? cash : CASH_WITHOUT_BUILDINGS};
    }
    if (fallsOn(weights.torches)) {
        return {MissionRewardType::Torches, economy.torchesPerMinute * REWARD_MINUTES};
    }
    if (fallsOn(weights.worseSafe)) {
        return {GetWorseSafeType(economy.missionLevel), 1};
    }
    if (fallsOn(weights.betterSafe)) {
        return {GetBetterSafeType(economy.missionLevel), 1};
    }
    // Level 8 pays 13 diamonds, and from level 20 on it stays at 25.
    const int diamonds = std::min(economy.logicalLevel + BASE_DIAMONDS, MOST_DIAMONDS);
    return {MissionRewardType::Diamonds, static_cast<double>(diamonds)};
}

MissionRewardType GetWorseSafeType(int missionLevel) {
    return SafeFor(missionLevel, 33, 63);
}

// Both thresholds lie 15 levels below those of the worse safe. At level 20 this gives silver and
// the other bronze, while from 63 on both give gold.
MissionRewardType GetBetterSafeType(int missionLevel) {
    return SafeFor(missionLevel, 18, 48);
}

}  // namespace game
