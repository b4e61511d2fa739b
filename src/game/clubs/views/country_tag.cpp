/*
 * Fills a tag from a country code; an unlisted code leaves the flag empty but still shows.
 */
#include "game/clubs/views/country_tag.h"

#include "engine/text/markup.h"
#include "game/core/art/country_data.h"

namespace game {

void ShowCountry(const Object& tag, std::string_view countryCode) {
    tag.Set("flag", CountryData::Get().GetFlagByCountry(countryCode));
    tag.Set("code", EscapeMarkup(countryCode));
}

}  // namespace game
