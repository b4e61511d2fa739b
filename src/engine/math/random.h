#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

// A seedable source of chance that gives the same draws on every machine. Rules take one as a
// parameter, so that a test can hand them its own.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    // The game's source, which the host seeds at the start.
    static Random& Shared();

    // For sounds, sparks and other things that must not disturb the draws of the rules.
    static Random& Cosmetic();

    static void SeedAll(std::uint64_t seed);

    // From `min` up to, but without, `max`; `min` when that range is empty.
    int Int(int min, int max);

    // From `min` to `max`, both included.
    float Float(float min = 0, float max = 1);

    std::uint64_t Bits();

    // One element of a range that is not empty.
    template <class Range>
    auto& Pick(Range& range) {
        return *std::next(std::begin(range), Int(0, static_cast<int>(std::size(range))));
    }

    template <class Range>
    void Shuffle(Range& range) {
        for (int last = static_cast<int>(std::size(range)) - 1; last > 0; --last) {
            std::swap(range[last], range[Int(0, last + 1)]);
        }
    }

private:
    std::uint64_t state;
};

}  // namespace engine
