/*
 * Maps a business type to its display text and its icon.
 */
#include "game/city/buildings/business_type.h"

#include <array>

#include "game/core/text/strings.h"

namespace game {

std::string GetFriendlyBusinessTypeString(BusinessType type) {
    switch (type) {
        case BusinessType::Legal:
            return Strings::Legal();
        case BusinessType::SemiLegal:
            return Strings::SemiLegal();
        case BusinessType::Illegal:
            return Strings::Illegal();
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return "-";
}

std::string BusinessTypeSprite(BusinessType type) {
    // Indexed by the enumerator's value, so the order must match BusinessType.
    constexpr std::array SPRITES = {"icons/legal", "icons/semi-legal", "icons/illegal"};
    return SPRITES.at(static_cast<int>(type));
}

}  // namespace game
