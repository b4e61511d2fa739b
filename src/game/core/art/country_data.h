#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The real-world countries that a player or a club can stand for, sorted by name. Entry i of each
// list describes the same country.
struct CountryData {
    // Read from the system's iso-codes and iso-flags-svg packages.
    static const CountryData& Get();

    // -1, or no sprite, for a code that is not listed.
    int GetIndexByCountry(std::string_view country) const;
    std::string GetFlagByCountry(std::string_view country) const;

    std::vector<std::string> countryCodes;  // Two capitals.
    std::vector<std::string> countryNames;
    std::vector<std::string> countryFlags;  // 4:3 sprites.
};

}  // namespace game
