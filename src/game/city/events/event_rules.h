#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/math/random.h"

// Who is struck by a city event, by which, for how long and for how much.
namespace game {

// One of the two chances, good and bad, of a goon at a building.
struct RandomEventCandidate {
    // Its key in the saved game.
    std::uint64_t UniqueID() const;

    int workplaceId = 0;
    int goonId = 0;
    bool isPositive = false;

    float nominalChance = 0;
    int triggerCounter = 0;  // How many events the city had seen when it began or last won.
    bool onHold = false;     // Left out of the draw while its building enjoys a boost.
};

namespace EventRules {

// The longer a candidate has been passed over, the likelier it is. Null when nobody wins.
RandomEventCandidate* DrawCandidate(std::span<RandomEventCandidate> candidates,
                                    int maxNumberOfTriggers, engine::Random& random);

// An index into `weights`. What they leave of 1 goes to the last.
int GetParticularEventIndex(std::span<const float> weights, engine::Random& random);

// Three minutes of a building's output, and more in a county's later cities.
double FundsAmount(double cashPerCycle, float cooldown, int cityIndex);

int BoomingSeconds(int workplaceId);
int CheaperUpgradesSeconds(int buildingLevel);
int ShutdownSeconds(int workplaceId);
int PrisonSeconds(int goonLevel);

// "00:03:00". Whole days are left out.
std::string TimerText(int seconds);

}  // namespace EventRules
}  // namespace game
