/*
 * Builds the short markup strings for levels and card counts, replacing large counts with a fixed
 * text so that they stay narrow.
 */
#include "game/goons/cards/card_texts.h"

#include <fmt/core.h>

#include "game/core/text/strings.h"

namespace game {

std::string LevelText(int level) {
    return fmt::format("{} {}", Strings::Lvl(), level);
}

std::string CopiesText(int count) {
    if (count < 2) {
        return "";
    }
    return count > 10 ? "X9+" : fmt::format("X<size=36>{}", count);
}

// 99 is still written out, and 100 becomes "99+".
std::string DuplicatesText(int count) {
    return "<size=30>X</size>" + (count > 99 ? "99+" : std::to_string(count));
}

}  // namespace game
