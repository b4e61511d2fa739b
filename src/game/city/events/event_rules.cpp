/*
 * Holds the arithmetic behind city events: who wins a draw, which event follows, and how long or
 * how large it is. A draw adds up the weights of the candidates, rolls once within that total and
 * walks the list again until the roll falls inside one candidate's share. Amounts and durations
 * are plain formulas over building, level or city. Nothing is kept between calls, and the one
 * outside source, the random generator, is passed in.
 */
#include "game/city/events/event_rules.h"

#include <fmt/core.h>

#include <array>

#include "game/city/buildings/workplace.h"

namespace game {

std::uint64_t RandomEventCandidate::UniqueID() const {
    // The building's offset fills the upper half, the goon id sits above the lowest bit, and that
    // bit tells good luck from bad. Offset 2, goon 5 and good luck give 2 << 32 | 11. Saved
    // counters are found by this key, so a new layout would orphan them.
    const auto building = static_cast<std::uint64_t>(workplaceId - Workplace::FIRST_BUILDING_ID);
    return building << 32 | static_cast<std::uint64_t>(goonId) << 1 | (isPositive ? 1 : 0);
}

namespace EventRules {
namespace {

constexpr float FUNDS_SECONDS = 180;
constexpr std::array CITY_MULTIPLIERS = {1.0, 1.5, 1.8};

constexpr float LONGEST_BOOST_SECONDS = 200;
constexpr int SHORTEST_SHUTDOWN_SECONDS = 180;
constexpr int SHUTDOWN_SECONDS_PER_BUILDING = 400;
constexpr int PRISON_SECONDS_PER_LEVEL = 60;

// A boost lasts half as long when what it boosts is 100 steps further on.
int BoostSeconds(int steps) {
    // No steps give the full 200 seconds, 100 steps give 100.
    return ToInt(100.0f / static_cast<float>(steps + 100) * LONGEST_BOOST_SECONDS);
}

}  // namespace

RandomEventCandidate* DrawCandidate(std::span<RandomEventCandidate> candidates,
                                    int maxNumberOfTriggers, Random& random) {
    const auto weightOf = [maxNumberOfTriggers](const RandomEventCandidate& candidate) {
        // The extra 1 keeps the latest winner in the draw. With 7 events seen, a counter of 7
        // weighs one draw and a counter of 4 weighs four.
        const auto draws = static_cast<float>(maxNumberOfTriggers - candidate.triggerCounter + 1);
        return candidate.onHold ? 0 : candidate.nominalChance * 100 * draws;
    };
    float total = 0;
    for (const RandomEventCandidate& candidate : candidates) {
        total += weightOf(candidate);
    }
    float roll = random.Float(0, total);
    for (RandomEventCandidate& candidate : candidates) {
        if (roll < weightOf(candidate)) {
            return &candidate;
        }
        roll -= weightOf(candidate);
    }
    // An empty list, or one wholly on hold, ends here.
    return nullptr;
}

int GetParticularEventIndex(std::span<const float> weights, Random& random) {
    int index = 0;
    // Stopping before the last index makes it the catch-all. With weights 0.5, 0.3 and 0.2, a roll
    // of 0.6 leaves 0.1 after the first and picks index 1.
    for (float roll = random.Float(); index + 1 < std::ssize(weights) && roll >= weights[index];) {
        roll -= weights[index++];
    }
    return index;
}

double FundsAmount(double cashPerCycle, float cooldown, int cityIndex) {
    // A cooldown of 60 seconds pays three cycles, times 1.5 in city 1. A city index outside the
    // table throws.
    return cashPerCycle * (FUNDS_SECONDS / cooldown) * CITY_MULTIPLIERS.at(cityIndex);
}

int BoomingSeconds(int workplaceId) {
    return BoostSeconds(workplaceId - Workplace::FIRST_BUILDING_ID);
}

int CheaperUpgradesSeconds(int buildingLevel) {
    return BoostSeconds(buildingLevel);
}

int ShutdownSeconds(int workplaceId) {
    return SHORTEST_SHUTDOWN_SECONDS +
           SHUTDOWN_SECONDS_PER_BUILDING * (workplaceId - Workplace::FIRST_BUILDING_ID);
}

int PrisonSeconds(int goonLevel) {
    return goonLevel * PRISON_SECONDS_PER_LEVEL;
}

std::string TimerText(int seconds) {
    // Hours wrap at 24, so 90000 seconds read 01:00:00.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace EventRules
}  // namespace game
