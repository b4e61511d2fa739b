/*
 * One map holds the current language; LoadFromJson fills it and the calls of Entry read it.
 */
#include "game/core/text/strings.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/base/fresh_start.h"

namespace game::Strings {
namespace {

using StringsData = std::map<std::string, std::string, std::less<>>;

StringsData stringsData;

const engine::FreshStart freshStart([] { stringsData.clear(); });

}  // namespace

std::string Entry::operator()() const {
    const auto found = stringsData.find(key);
    return found == stringsData.end() ? std::string() : found->second;
}

void LoadFromJson(std::string_view json) {
    // Parsed and converted in full before the assignment, so a malformed document throws and
    // leaves the old table in place.
    stringsData = nlohmann::json::parse(json).get<StringsData>();
}

}  // namespace game::Strings
