/*
 * Turns a number into a short text and compares two such texts. Create picks the tier, rounds to
 * hundredths and appends the suffix; Parse undoes that for Compare, which therefore judges the
 * rounded texts and not the amounts behind them. Suffix and TierOf are inverses and must change
 * together.
 */
#include "game/core/text/kmb_helper.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "engine/base/log.h"

namespace game::KMBHelper {
namespace {

// A tier is a power of a thousand. The first four have a letter; the rest count on from "AA".
constexpr std::string_view SINGLE_LETTER_SUFFIXES = "KMBT";
constexpr int FIRST_TWO_LETTER_TIER = 5;
constexpr int LETTERS = 26;

// The defaulted comparison follows the order of the fields, so the tier decides before the value:
// 1.5M beats 900K because tier 2 is above tier 1.
struct ShownAmount {
    int tier = 0;
    float value = 0;

    auto operator<=>(const ShownAmount&) const = default;
};

bool IsCapital(char letter) {
    return letter >= 'A' && letter <= 'Z';
}

double TierStart(int tier) {
    return std::pow(10.0, 3 * tier);
}

std::string Suffix(int tier) {
    if (tier < FIRST_TWO_LETTER_TIER) {
        return {SINGLE_LETTER_SUFFIXES[tier - 1]};
    }
    const int index = tier - FIRST_TWO_LETTER_TIER;
    // Tier 5 has index 0 and gives AA, tier 6 gives AB, and tier 31 has index 26 and gives BA.
    return {static_cast<char>('A' + index / LETTERS), static_cast<char>('A' + index % LETTERS)};
}

int TierOf(std::string_view suffix) {
    if (suffix.empty()) {
        return 0;
    }
    if (suffix.size() == 1) {
        return static_cast<int>(SINGLE_LETTER_SUFFIXES.find(suffix[0])) + 1;
    }
    return FIRST_TWO_LETTER_TIER + (suffix[0] - 'A') * LETTERS + (suffix[1] - 'A');
}

std::string WholeNumber(double num) {
    constexpr double LOWEST = std::numeric_limits<int32_t>::min();
    // Clamped first, because converting a float below the int32_t range is undefined. By default
    // halves go to the even neighbour, so 2.5 gives 2.
    const float rounded = std::nearbyint(static_cast<float>(std::max(num, LOWEST)));
    return std::to_string(static_cast<int32_t>(rounded));
}

std::string UpToTwoDecimals(float value) {
    std::string text = fmt::format("{:.2f}", value);
    // 1.50 becomes 1.5, while 100.00 is cut back only to the point, which is then dropped too.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::optional<ShownAmount> Parse(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    // Reading stops at the first character that cannot belong to the number, so 12.5AB gives 12.5
    // and leaves AB as the suffix.
    const auto [suffix, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (error != std::errc()) {
        return std::nullopt;
    }
    return ShownAmount{.tier = TierOf({suffix, end}), .value = value};
}

}  // namespace

std::string Create(double num, bool floor) {
    if (std::isnan(num)) {
        return "0";
    }
    if (num < TierStart(1)) {
        return WholeNumber(num);
    }
    // Infinity becomes the largest finite double, or the loop below would never end: TierStart
    // overflows to infinity, which is still "less or equal" to an infinite amount.
    num = std::min(num, std::numeric_limits<double>::max());
    int tier = 1;
    while (TierStart(tier + 1) <= num) {
        ++tier;
    }
    // Single precision is part of the rules: what a player can afford is judged on these texts.
    const float hundredths = static_cast<float>(num / TierStart(tier)) * 100.0f;
    // 1234 gives about 123.4 hundredths, so 1.23K when floored and 1.24K otherwise.
    const float rounded = floor ? std::floor(hundredths) : std::ceil(hundredths);
    return UpToTwoDecimals(rounded / 100.0f) + Suffix(tier);
}

bool Compare(std::string_view firstOne, std::string_view secondOne) {
    const auto first = Parse(firstOne);
    const auto second = Parse(secondOne);
    if (!first || !second) {
        engine::Log::Error("Invalid input for comparison: '{}' vs '{}'", firstOne, secondOne);
        return false;
    }
    return *first >= *second;
}

bool ContainsCharAToZ(std::string_view text) {
    return std::ranges::any_of(text, IsCapital);
}

}  // namespace game::KMBHelper
