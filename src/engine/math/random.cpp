/*
 * Draws repeatable random numbers from two separate streams, so that drawing from one doesn't
 * shift the other. Int and Float each use up one call of Bits.
 */
#include "engine/math/random.h"

#include <algorithm>

#include "engine/base/fresh_start.h"

namespace engine {

Random& Random::Shared() {
    static Random source(1);
    return source;
}

Random& Random::Cosmetic() {
    static Random source(2);
    return source;
}

namespace {

const FreshStart freshStart([] {
    Random::Shared() = Random(1);
    Random::Cosmetic() = Random(2);
});

}  // namespace

void Random::SeedAll(std::uint64_t seed) {
    Shared() = Random(seed);
    // The inverted seed keeps the two streams from starting alike.
    Cosmetic() = Random(~seed);
}

int Random::Int(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Subtracts in 64 bits, since the span from the lowest to the highest int overflows an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

float Random::Float(float min, float max) {
    constexpr std::uint64_t STEPS = (1 << 24) - 1;
    // Dividing by the largest masked value lets the share reach exactly 1.
    const double share = static_cast<double>(Bits() & STEPS) / STEPS;
    return static_cast<float>(min + (static_cast<double>(max) - min) * share);
}

// SplitMix64.
std::uint64_t Random::Bits() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

}  // namespace engine
