#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the test player's parts share: the clock's units, and reading the texts and paths that the
// game shows.
namespace apps::playthrough {

inline constexpr std::int64_t SECOND_MS = 1000;
inline constexpr std::int64_t HOUR_MS = 3600 * SECOND_MS;
inline constexpr std::int64_t DAY_MS = 24 * HOUR_MS;

inline constexpr int TEAM_SIZE = 5;
// Taps that come to nothing this often are given up for the visit.
inline constexpr int TRIES_A_VISIT = 3;

// Whether a path or a text leads where real money could change hands, or an advert would play.
bool IsShunned(const std::string& pathOrText);

// "12", "1.5K", "3.2AB": the game's short amounts.
std::optional<double> ReadAmount(std::string_view text);
// Every short amount in a text of words, such as "1.2K -> 1.5K".
std::vector<double> AmountsIn(std::string_view text);
// "LEVEL 12" and "7/15".
std::optional<int> NumberAfter(std::string_view text, std::string_view prefix);
// "1D", "4H" or "30M", in milliseconds; the longest there is when it cannot be read.
std::int64_t ReadDuration(std::string_view text);
// The part of a path after the last `folder`, such as "goon3/containsIconText" after
// "goonsTab/".
std::string_view PathAfter(std::string_view path, std::string_view folder);

}  // namespace apps::playthrough
