#include "game/goons/cards/card_texts.h"

#include <fmt/core.h>

#include "game/core/text/strings.h"

namespace game {
namespace {

// The sign before a count of cards, smaller than the count but as large as any text.
constexpr std::string_view TIMES = "<size=30>X</size>";

}  // namespace

std::string LevelText(int level) {
    return fmt::format("{} {}", Strings::Lvl(), level);
}

std::string CopiesText(int count) {
    if (count < 2) {
        return "";
    }
    return count > 10 ? "X9+" : fmt::format("X<size=36>{}", count);
}

std::string DuplicatesText(int count) {
    return fmt::format("{}{}", TIMES, count > 99 ? "99+" : std::to_string(count));
}

std::string CardsSpentText(int count) {
    return fmt::format("{}{}", TIMES, count);
}

}  // namespace game
