/*
 * Rounds numbers, converts them to integers without overflow, and turns them into text and back.
 * The integer conversions all end in Saturate. Fixed and trimmed text both go through Fixed, which
 * works on decimal digits as characters.
 */
#include "engine/math/numbers.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// From here on a double has no fraction left to round.
constexpr double WHOLE_NUMBERS_ONLY = 1e16;

// Room for the largest and the smallest double without an exponent.
constexpr std::size_t LONGEST_PLAIN_TEXT = 400;

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    // The largest 64-bit integer becomes 2^63 as a double, one more than fits. Testing with >=
    // catches that value before the cast, which would be undefined.
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min()
                                                       : static_cast<Integer>(value);
}

// Carries over nines: "199" becomes "200", and "99" grows to "100".
void AddOneToLastDigit(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, 1, '1');
}

// Rounds the decimal digits and not the binary value, in which 1.005 lies just below the half.
template <class Real>
std::string Fixed(Real value, int decimals) {
    if (!std::isfinite(value)) {
        return ToText(value);
    }
    std::array<char, LONGEST_PLAIN_TEXT> buffer;
    const auto written =
        std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::fixed);
    const std::string plain(buffer.data(), written.ptr);

    const std::size_t point = plain.find('.');
    std::string fraction = point == std::string::npos ? "" : plain.substr(point + 1);
    // Keeps one digit more than asked for, which decides the rounding. For 1.005 with 2 decimals
    // the fraction is "005", the digits are "100", and the last 5 lifts them to "101", giving
    // "1.01".
    fraction.resize(decimals + 1, '0');

    std::string digits = plain.substr(0, point) + fraction.substr(0, decimals);
    if (fraction.back() >= '5') {
        AddOneToLastDigit(digits);
    }
    // A value that rounds to zero loses its sign: -0.001 with 2 decimals is "0.00".
    const bool negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
    if (decimals > 0) {
        digits.insert(digits.size() - decimals, 1, '.');
    }
    return negative ? "-" + digits : digits;
}

std::string Trim(std::string text) {
    // Without a point the zeros are part of the number, so "100" must stay. "2.00" first becomes
    // "2." and then "2".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        text.erase(text.find_last_not_of('.') + 1);
    }
    return text;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // An out-of-range number fails by its error code, trailing characters by the end pointer.
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

double Round(double value, int decimals) {
    // Written as a negation so that NaN is returned here too.
    if (!(std::abs(value) < WHOLE_NUMBERS_ONLY)) {
        return value;
    }
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

int ToInt(double value) {
    return Saturate<int>(value);
}

std::int64_t ToInt64(double value) {
    return Saturate<std::int64_t>(value);
}

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    // Differs from ToInt below zero: -0.5 gives -1, not 0.
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

std::string ToText(float value) {
    return fmt::to_string(value);
}

std::string ToText(double value) {
    return fmt::to_string(value);
}

std::string ToFixedText(double value, int decimals) {
    return Fixed(value, decimals);
}

std::string ToFixedText(float value, int decimals) {
    // Stays a float, because widening would expose binary digits: 1.005f would turn into
    // 1.00499999... and round down.
    return Fixed(value, decimals);
}

std::string ToTrimmedText(double value, int maxDecimals) {
    return Trim(Fixed(value, maxDecimals));
}

std::string ToTrimmedText(float value, int maxDecimals) {
    return Trim(Fixed(value, maxDecimals));
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    const auto number = Parse<double>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace engine
