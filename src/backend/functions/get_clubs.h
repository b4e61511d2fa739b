#pragma once

#include "backend/tree/value.h"

namespace backend {

class Database;

// An empty field lets every club through.
struct ClubFilter {
    std::string availability;
    std::string countryCode;
    std::string name;  // any part of the name, in either case, or the whole id
};

// The records of the best-rated clubs that pass the filter, with their true member counts.
Json GetClubs(Database& database, const ClubFilter& filter);

}  // namespace backend
