#pragma once

#include <vector>

#include "engine/math/random.h"

namespace game {

// Prizes and their chances in percent, which add up to 100.
template <class Prize>
struct PrizeTable {
    struct Entry {
        Prize prize;
        float weight = 0;
    };

    // The prize for a roll from 0 to 100. Rounding can leave a roll past the end: that is the last.
    const Prize& At(float roll) const {
        for (const Entry& entry : entries) {
            if (roll < entry.weight) {
                return entry.prize;
            }
            roll -= entry.weight;
        }
        return entries.at(entries.size() - 1).prize;
    }

    const Prize& Draw(engine::Random& random) const { return At(random.Float() * 100); }

    // Shares `percent` among prizes: one that is worth twice as much is half as likely.
    void Share(float percent, const std::vector<Prize>& prizes) {
        float sum = 0;
        for (const Prize& prize : prizes) {
            sum += 1.0f / prize.TorchValue();
        }
        for (const Prize& prize : prizes) {
            entries.push_back({prize, percent / prize.TorchValue() / sum});
        }
    }

    bool IsEmpty() const { return entries.empty(); }

    std::vector<Entry> entries;
};

}  // namespace game
