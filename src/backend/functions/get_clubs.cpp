/*
 * Searches all clubs in one pass, then sorts what passed, cuts the list and only then counts
 * members, so that member lists are read just for the clubs returned.
 */
#include "backend/functions/get_clubs.h"

#include "backend/rules/clubs.h"
#include "backend/tree/database.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace backend {
namespace {

constexpr std::size_t MAX_CLUBS = 50;

// Changes A to Z only; other letters keep their case and must match exactly.
std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return text;
}

// A record must carry its own key as its clubId, and the mere presence of "DELETED" rules it out.
// An empty name passes because find returns 0 for it.
bool Passes(const std::string& id, const Json& club, const ClubFilter& filter) {
    const auto field = [&](std::string_view key) { return Lowered(TextOf(ChildOf(club, key))); };
    return ClubKey(ChildOf(club, "clubId")) == id && !club.contains("DELETED") &&
           (filter.availability.empty() ||
            CompactText(ChildOf(club, "clubAvailability")) == filter.availability) &&
           (filter.countryCode.empty() || field("countryCode") == Lowered(filter.countryCode)) &&
           (id == filter.name || field("clubName").find(Lowered(filter.name)) != std::string::npos);
}

double RatingOf(const Json& club) {
    const Json& rating = ChildOf(club, "clubRating");
    return rating.is_number() ? rating.get<double>() : 0;
}

}  // namespace

Json GetClubs(Database& database, const ClubFilter& filter) {
    Json clubs = database.Get(Path("Clubs"));
    Json::array_t found;
    for (const auto& [id, club] : clubs.items()) {
        if (club.is_object() && Passes(id, club, filter)) {
            found.push_back(ToPresented(std::move(club)));
        }
    }
    // The negated rating puts the best first: 1500 sorts as -1500, ahead of -1200. Equal ratings
    // go by the id as a number, so 9 comes before 10.
    std::ranges::sort(found, {}, [](const Json& club) {
        return std::pair(-RatingOf(club), IntegerOf(ChildOf(club, "clubId")));
    });
    found.resize(std::min(found.size(), MAX_CLUBS));
    for (Json& club : found) {
        const Path members = Path("ClubMembers") / ClubKey(club["clubId"]);
        // Replaces any count that the record itself holds.
        club["clubMemberCount"] = database.Get(members).size();
    }
    return found;
}

}  // namespace backend
