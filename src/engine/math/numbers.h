#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Rounding, conversion and text of numbers, the same on every machine and in every locale.
namespace engine {

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
double Round(double value, int decimals = 0);

// These saturate at the ends of the range, and give 0 for NaN. ToInt cuts toward zero.
int ToInt(double value);
std::int64_t ToInt64(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

inline float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

// `share` is held between 0 and 1. Works on vectors too.
template <class T>
T Lerp(T from, T to, float share) {
    return from + (to - from) * Clamp01(share);
}

// The shortest text that reads back as the same number: "7", not "7.0".
std::string ToText(float value);
std::string ToText(double value);

// With exactly that many decimals ("1.50"), or with at most that many ("1.5", "2"). Halves of the
// shortest text go away from zero, as a reader expects.
std::string ToFixedText(double value, int decimals);
std::string ToFixedText(float value, int decimals);
std::string ToTrimmedText(double value, int maxDecimals = 2);
std::string ToTrimmedText(float value, int maxDecimals = 2);

// Empty unless the whole text is such a number.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

}  // namespace engine
