#pragma once

#include <string>
#include <string_view>

#include "game/cloud/records/club_records.h"

// The rules of the form that founds and edits a club.
namespace game::ClubForm {

constexpr float MAX_REQUIRED_RATING = 5000;

float StepRating(float rating, float step);
ClubAvailability NextAvailability(ClubAvailability availability);

// The key under which a name is reserved. Ordinary names are their own key, and no two share one.
std::string NameKey(std::string_view clubName);

}  // namespace game::ClubForm
