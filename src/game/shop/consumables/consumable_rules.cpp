/*
 * Works out rewards and ladder moves from its arguments alone, without any stored state.
 */
#include "game/shop/consumables/consumable_rules.h"

#include <algorithm>

namespace game::ConsumableRules {
namespace {

constexpr double NEXT_TO_NOTHING = 100;

constexpr int SUBLEVELS = 10;
constexpr int SUBLEVELS_PER_TAKEBACK = 5;
constexpr int LOWEST_LEVEL_TO_LEAVE = 2;

double FixedReward(int hours) {
    // Any number of hours other than 8 or 4 gets the 2-hour amount of 1000.
    return hours == 8 ? 20000 : hours == 4 ? 5000 : 1000;
}

}  // namespace

double PackReward(double perHour, int hours, int packs) {
    // At 10 per hour, 2 packs of 4 hours make 80, which is below 100, so they pay 5000 * 2 =
    // 10000.
    const double production = perHour * hours * packs;
    return production < NEXT_TO_NOTHING ? FixedReward(hours) * packs : production;
}

double BoughtReward(double perHour, int hours) {
    const bool isSold = hours == 2 || hours == 4 || hours == 8;
    return std::max(isSold ? perHour * hours : 0, FixedReward(hours));
}

int TakeBack(LadderPlace& place, int takebacks) {
    int used = 0;
    for (; used < takebacks && place.level >= LOWEST_LEVEL_TO_LEAVE; ++used) {
        // Level and sublevel become one position: 3/2 is 32, less 5 is 27, or 2/7. Further
        // takebacks give 2/2 and 1/7, where the loop stops, so of 5 offered 3 are used.
        const int position = place.level * SUBLEVELS + place.sublevel - SUBLEVELS_PER_TAKEBACK;
        place = {position / SUBLEVELS, position % SUBLEVELS};
    }
    return used;
}

}  // namespace game::ConsumableRules
