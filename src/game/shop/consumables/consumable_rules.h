#pragma once

// What hours of production and takebacks are worth.
namespace game::ConsumableRules {

// What `packs` packs of so many hours pay, for a player who makes `perHour`. One who makes next to
// nothing gets a fixed amount instead.
double PackReward(double perHour, int hours, int packs);

// What the shop gives for so many hours: their production, but never less than that fixed amount.
double BoughtReward(double perHour, int hours);

struct LadderPlace {
    int level = 0;
    int sublevel = 0;

    bool operator==(const LadderPlace&) const = default;
};

// Moves `place` down the PvE ladder, and returns how many of the takebacks that used.
int TakeBack(LadderPlace& place, int takebacks);

}  // namespace game::ConsumableRules
