#include "game/goons/definitions/kinds.h"

#include <array>

#include "game/core/text/strings.h"

namespace game {

std::string RarityToString(int rarity) {
    constexpr std::array WORDS{Strings::Common, Strings::Uncommon, Strings::Epic,
                               Strings::Legendary};
    return WORDS.at(rarity)();
}

std::string GoonTypeToString(GoonType type) {
    constexpr std::array WORDS{"MANAGERS", "SCHEMERS", "BRAWLERS"};
    return WORDS.at(static_cast<int>(type));
}

std::string ItemTypeToString(ItemType type) {
    constexpr std::array WORDS{Strings::HeadWear, Strings::ChestWear, Strings::LegWear,
                               Strings::Weapons};
    return WORDS.at(static_cast<int>(type))();
}

}  // namespace game
