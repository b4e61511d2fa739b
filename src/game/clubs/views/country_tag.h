#pragma once

#include "game/prelude.h"

namespace game {

// Puts a country's flag and code on a CountryTag.qml.
void ShowCountry(const Object& tag, std::string_view countryCode);

}  // namespace game
