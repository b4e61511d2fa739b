#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace backend {
class Backend;
}

namespace jobs {

// As much of a player or a club as ranking and pairing need.
struct Contender {
    std::string key;
    std::int64_t clubId = 0;  // 0 for a player
    std::string country;      // two letters, or empty
    float rating = 0;
    std::int64_t globalRank = 0;
    std::int64_t localRank = 0;
};

// Best first; equals stand in the order of their keys. Players write these records themselves, so
// one that makes no sense is logged and left out. So is a disbanded club.
std::vector<Contender> SortUsersByMMR(backend::Backend& backend);
std::vector<Contender> SortClubsByClubRating(backend::Backend& backend);

}  // namespace jobs
