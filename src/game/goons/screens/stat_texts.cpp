/*
 * Writes combat stats, cash bonuses and names as short markup strings. StatTexts formats the
 * current, next and item stats with the same rules and then compares the finished texts, so what
 * counts as a change is what the player would see change.
 */
#include "game/goons/screens/stat_texts.h"

#include <fmt/core.h>

#include "engine/math/numbers.h"
#include "engine/text/text_tools.h"

namespace game {
namespace {

constexpr int LONGEST_NAME = 20;

std::string LeadsTo(const std::string& next) {
    return fmt::format(" <sprite=15> <color=#D5EE54>{}</color>", next);
}

std::array<std::string, 4> ValueTexts(const CombatStats& stats) {
    // The order matches StatTexts. Critical is passed on undivided, while the other three are
    // divided by 100.
    return {HundredthsText(stats.damage, 1), HundredthsText(stats.armor, 2),
            RoundedText(stats.critical, 1), HundredthsText(stats.health, 1)};
}

}  // namespace

std::string RoundedText(float value, int decimals) {
    return engine::ToTrimmedText(engine::Round(value, decimals), decimals);
}

std::string HundredthsText(int hundredths, int decimals) {
    // Dividing by 100.0 keeps the fraction, so 1250 becomes 12.5 and not 12.
    return engine::ToTrimmedText(engine::Round(hundredths / 100.0, decimals), decimals);
}

std::array<std::string, 4> StatTexts(const CombatStats& now, const CombatStats& next,
                                     const CombatStats& items) {
    std::array<std::string, 4> texts = ValueTexts(now);
    const std::array<std::string, 4> nextTexts = ValueTexts(next);
    const std::array<std::string, 4> itemTexts = ValueTexts(items);
    for (std::size_t stat = 0; stat < texts.size(); ++stat) {
        // Damage of 1231 and 1234 both read 12.3, so no arrow appears.
        if (nextTexts[stat] != texts[stat]) {
            texts[stat] += LeadsTo(nextTexts[stat]);
        }
        // An item part that rounds to zero is left out as well.
        if (itemTexts[stat] != "0") {
            texts[stat] += " + " + itemTexts[stat];
        }
    }
    return texts;
}

std::string CashBonusText(float percent, bool withNextLevel) {
    const auto text = [](float value) { return "+" + engine::ToFixedText(value, 1) + "%"; };
    // The next level adds one percentage point: 7 gives +7.0% and then +8.0%.
    return text(percent) + (withNextLevel ? LeadsTo(text(percent + 1)) : "");
}

std::string ShortenedName(const std::string& name) {
    if (engine::CharacterCount(name) <= LONGEST_NAME) {
        return name;
    }
    // The dot takes the twentieth place, so a name of 21 characters keeps its first 19.
    return engine::FirstCharacters(name, LONGEST_NAME - 1) + ".";
}

}  // namespace game
