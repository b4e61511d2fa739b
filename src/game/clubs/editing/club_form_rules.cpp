/*
 * Keeps the club form's values in range and makes database keys out of club names.
 */
#include "game/clubs/editing/club_form_rules.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/cloud/gateway/database_path.h"

namespace game::ClubForm {

float StepRating(float rating, float step) {
    // From 4900 a step of 250 stops at 5000, and from 100 a step of -250 stops at 0.
    return std::clamp(rating + step, 0.0f, MAX_REQUIRED_RATING);
}

ClubAvailability NextAvailability(ClubAvailability availability) {
    using enum ClubAvailability;
    if (availability == OpenToAll) {
        return RequestOnly;
    }
    return availability == RequestOnly ? InviteOnly : OpenToAll;
}

std::string NameKey(std::string_view clubName) {
    std::string key;
    for (const char letter : clubName) {
        // The percent sign is encoded too, as it starts an escape: "50%" becomes "50%25". Left
        // alone, a name that spells out an escape could share another's key.
        if (letter != '%' && IsValidKey({&letter, 1})) {
            key += letter;
        } else {
            // The cast keeps bytes from 128 up positive, so they give two hex digits and no minus
            // sign.
            key += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return key;
}

}  // namespace game::ClubForm
