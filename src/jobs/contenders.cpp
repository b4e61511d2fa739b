/*
 * Reads the players or clubs from the backend into contenders and sorts them for ranking and
 * pairing. Both public functions share one reader, which is told by a Tree where to look and by a
 * callback what else a record must satisfy. The callback may also fill in the contender, as it
 * does with the club's id.
 */
#include "jobs/contenders.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "backend/backend.h"
#include "backend/tree/value.h"

namespace jobs {
namespace {

using backend::ChildOf;
using backend::IntegerOf;
using backend::Json;

struct Tree {
    const char* path;
    const char* ratingField;
    const char* countryField;
};

constexpr Tree USER_PROFILES = {"UserProfiles", "MMR", "country"};
constexpr Tree CLUBS = {"Clubs", "clubRating", "countryCode"};

// A country becomes part of a path, where "global" would replace the world's list.
std::string CountryOf(const Json& value) {
    const std::string code = backend::TextOf(value);
    const auto isLetter = [](unsigned char letter) {
        // The range is checked first, so that no locale can let a byte of a multibyte character
        // pass as a letter.
        return letter < 0x80 && std::isalpha(letter);
    };
    // "de" is kept, while "global", "d/" and "" all become empty, which leaves the contender
    // without a country.
    return code.size() == 2 && std::ranges::all_of(code, isLetter) ? code : "";
}

template <class Accept>
std::vector<Contender> Read(backend::Backend& backend, const Tree& tree, Accept accept) {
    std::vector<Contender> contenders;
    const Json records = backend.Get(tree.path);
    for (const auto& [key, record] : records.items()) {
        // Skipped without a warning, as these are gone rather than malformed.
        if (record.is_null() || record.contains("DELETED")) {
            continue;
        }
        const Json& rating = ChildOf(record, tree.ratingField);
        Contender contender{.key = key,
                            .country = CountryOf(ChildOf(record, tree.countryField)),
                            .rating = rating.is_number() ? rating.get<float>() : 0,
                            .globalRank = IntegerOf(ChildOf(record, "globalRank")).value_or(0),
                            .localRank = IntegerOf(ChildOf(record, "localRank")).value_or(0)};
        // A missing rating counts as 0, but one of another type, such as a text, rules the record
        // out.
        if (record.is_object() && (rating.is_number() || rating.is_null()) &&
            accept(record, contender)) {
            contenders.push_back(std::move(contender));
        } else {
            spdlog::warn("{}/{} cannot be read, and is left out", tree.path, key);
        }
    }
    return contenders;
}

}  // namespace

std::vector<Contender> SortUsersByMMR(backend::Backend& backend) {
    auto users = Read(backend, USER_PROFILES, [](const Json&, Contender&) { return true; });
    std::ranges::sort(users, [](const Contender& a, const Contender& b) {
        // Ratings are swapped between the sides and keys are not, so ratings fall while keys rise:
        // b with 1200, a with 1200 and c with 900 come out as a, b, c.
        return std::tie(b.rating, a.key) < std::tie(a.rating, b.key);
    });
    return users;
}

std::vector<Contender> SortClubsByClubRating(backend::Backend& backend) {
    auto clubs = Read(backend, CLUBS, [](const Json& record, Contender& club) {
        club.clubId = IntegerOf(ChildOf(record, "clubId")).value_or(0);
        // The id must be written exactly as the key, so that a record cannot claim another club's
        // id: key "12" goes with 12 only.
        return club.clubId != 0 && std::to_string(club.clubId) == club.key;
    });
    std::ranges::sort(clubs, [](const Contender& a, const Contender& b) {
        // Ties go by number, so club 9 stands before club 10.
        return std::tie(b.rating, a.clubId) < std::tie(a.rating, b.clubId);
    });
    return clubs;
}

}  // namespace jobs
