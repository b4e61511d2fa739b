/*
 * Builds the country lists once, on first use, from the system's ISO 3166-1 file. A map sorts the
 * countries by name, and a single pass then fills the three lists together, which keeps their
 * positions matched. Lookups search the codes and use the position found.
 */
#include "game/core/art/country_data.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/errors.h"
#include "engine/data/data_node.h"

namespace game {
namespace {

constexpr const char* COUNTRIES_FILE = "/usr/share/iso-codes/json/iso_3166-1.json";
constexpr const char* FLAGS_FOLDER = "/usr/share/iso-flags-svg/country-4x3/";

engine::DataNode ReadCountriesFile() {
    std::ifstream file(COUNTRIES_FILE);
    if (!file) {
        throw engine::Error(std::string(COUNTRIES_FILE) + " is missing: install iso-codes");
    }
    std::ostringstream text;
    text << file.rdbuf();
    return engine::DataNode::Parse(text.str(), COUNTRIES_FILE);
}

std::string FlagOf(std::string code) {
    // Flag files are named in lower case, so "FR" becomes "fr.svg". The unsigned char matters:
    // tolower is undefined for negative values other than EOF.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::tolower(c); });
    return FLAGS_FOLDER + code + ".svg";
}

CountryData ReadCountries() {
    std::map<std::string, std::string> codesByName;
    for (const auto& country : ReadCountriesFile()["3166-1"].Items()) {
        // The common name is preferred and the formal one is the fallback. Two entries with the
        // same name would leave only the later code.
        codesByName[country.Text("common_name", country["name"].Text())] =
            country["alpha_2"].Text();
    }
    CountryData countries;
    for (const auto& [name, code] : codesByName) {
        countries.countryCodes.push_back(code);
        countries.countryNames.push_back(name);
        countries.countryFlags.push_back(FlagOf(code));
    }
    return countries;
}

}  // namespace

const CountryData& CountryData::Get() {
    static const CountryData countries = ReadCountries();
    return countries;
}

int CountryData::GetIndexByCountry(std::string_view country) const {
    // The match is exact, so "FR" is found while "fr" gives -1.
    const auto found = std::ranges::find(countryCodes, country);
    return found == countryCodes.end() ? -1 : static_cast<int>(found - countryCodes.begin());
}

std::string CountryData::GetFlagByCountry(std::string_view country) const {
    const int index = GetIndexByCountry(country);
    return index < 0 ? std::string() : countryFlags[index];
}

}  // namespace game
