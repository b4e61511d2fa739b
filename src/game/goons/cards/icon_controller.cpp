/*
 * Writes the properties that goon and item cards share. SetIcon is the base step, which clears the
 * marks and fills in the portrait, name and stars; the derived controllers add the level, team
 * marks and the rest after it.
 */
#include "game/goons/cards/icon_controller.h"

#include "engine/text/markup.h"
#include "engine/text/text_tools.h"
#include "game/goons/cards/card_texts.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/teams/team_manager.h"

namespace game {

void IconController::SetFrameUnopened(bool isNew) const {
    Self().Set("isNew", isNew);
}

void IconController::SetEpauletteInactive() const {
    Self().Set("epaulette", "");
}

void IconController::DisableType() const {
    Self().Set("typeIcon", "");
}

void IconController::SetNumCardsForSafes(int count) const {
    Self().Set("count", CopiesText(count));
}

void IconController::SetIcon(const GoonItem& shown) const {
    Self().Call("clearMarks");
    Self().Set("portrait", shown.sprite);
    // Escaped after the change of case, so that upper-casing can't alter the escapes themselves.
    Self().Set("name", EscapeMarkup(ToUpper(shown.Name())));
    Self().Set("rarity", shown.definition.baseRarity);
    // The rarity index is also the number of stars a card can gain: none at 0, three at 3.
    Self().Set("maxStars", shown.definition.baseRarity);
    Self().Set("stars", shown.StarLevel());
}

void IconController::SetLevelLabel(const GoonItem& shown) const {
    Self().Set("levelText", LevelText(shown.Level()));
}

void IconController::SetTeamIcons(const GoonScript& member) const {
    std::vector<int> teamIds = TeamManager::instance->TeamsOf(member.data.id);
    // A bare resize would pad a shorter list with zeros. One team stays one mark, and five are cut
    // to the first two.
    teamIds.resize(std::min<std::size_t>(teamIds.size(), MAX_TEAM_MARKS));
    Self().Set("teamMarks", teamIds);
}

}  // namespace game
