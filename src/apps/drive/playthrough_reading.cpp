/*
 * Turns the texts and paths that a game shows into plain values, with nothing carried over from
 * one call to the next. Text that does not fit comes back as nullopt, as an empty list or, for a
 * duration, as the largest number there is. AmountsIn cuts a text at its blanks and hands each
 * piece to ReadAmount, so both agree on what an amount is.
 */
#include "apps/drive/playthrough_reading.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <regex>
#include <utility>

namespace apps::playthrough {
namespace {

constexpr std::array SHUNNED = {"diamondsPage", "currencyPage", "specialOffers",
                                "Offer",        "Advert",       "watchAd",
                                "AdButton",     "cheatsButton", "TO THE SHOP"};

}  // namespace

bool IsShunned(const std::string& pathOrText) {
    // A word counts anywhere in the string, but in this case only: "Offer" also catches
    // "OfferButton", yet not "offer".
    return std::ranges::any_of(
        SHUNNED, [&](std::string_view word) { return pathOrText.find(word) != std::string::npos; });
}

std::optional<double> ReadAmount(std::string_view text) {
    static const std::regex AMOUNT(R"(^\s*([0-9]+(?:\.[0-9]+)?)([A-Z]{0,2})\s*$)");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_match(text.begin(), text.end(), match, AMOUNT)) {
        return std::nullopt;
    }
    const double value = std::stod(match[1].str());
    const std::string suffix = match[2].str();
    // The tier is the power of 1000: "1.5K" has tier 1 and gives 1500. Pairs of letters follow T,
    // so AA is 5, AB is 6 and BA is 31.
    int tier = 0;
    if (suffix.size() == 1) {
        tier = static_cast<int>(std::string_view("KMBT").find(suffix[0])) + 1;
    } else if (suffix.size() == 2) {
        tier = 5 + (suffix[0] - 'A') * 26 + (suffix[1] - 'A');
    }
    return value * std::pow(1000.0, tier);
}

std::vector<double> AmountsIn(std::string_view text) {
    std::vector<double> amounts;
    for (std::size_t start = 0; start < text.size();) {
        // After the last blank find returns npos, which min cuts to the text's length. Two blanks
        // in a row give an empty piece, which ReadAmount turns down.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (const auto amount = ReadAmount(text.substr(start, end - start))) {
            amounts.push_back(*amount);
        }
        start = end + 1;
    }
    return amounts;
}

std::optional<int> NumberAfter(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return std::nullopt;
    }
    int number = 0;
    const auto digits = text.substr(prefix.size());
    // Reading stops after the digits, so "7/15" with an empty prefix gives 7. Blanks are not
    // skipped and have to be part of the prefix.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() ? std::optional(number) : std::nullopt;
}

std::int64_t ReadDuration(std::string_view text) {
    constexpr std::array UNITS = {std::pair{'D', DAY_MS}, std::pair{'H', HOUR_MS},
                                  std::pair{'M', 60 * SECOND_MS}, std::pair{'S', SECOND_MS}};
    std::int64_t amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // One number and the letter right after it count: "30M" is 30 * 60,000 = 1,800,000 ms. A
    // missing letter becomes a blank, which no unit has.
    const char letter = end < text.data() + text.size() ? *end : ' ';
    const auto unit = std::ranges::find(UNITS, letter, &std::pair<char, std::int64_t>::first);
    return error == std::errc() && unit != UNITS.end() ? amount * unit->second
                                                       : std::numeric_limits<std::int64_t>::max();
}

std::string_view PathAfter(std::string_view path, std::string_view folder) {
    // The view points into the caller's path and must not outlive it.
    return path.substr(path.rfind(folder) + folder.size());
}

}  // namespace apps::playthrough
