#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/clubs/views/club_script.h"

// Asks the backend's club list which clubs there are.
namespace game::ClubQuery {

// The open clubs of a country.
std::string First(std::string_view country);
std::string Filtered(ClubAvailability availability, Location location, std::string_view country,
                     std::string_view nameOrId);

// Fails when no list comes back.
Task<std::vector<ClubFirebasePart>> FetchDataFromCloudFunction(std::string query);

}  // namespace game::ClubQuery
