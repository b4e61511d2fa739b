/*
 * Fills one team place from a goon, or resets portrait, rarity and level to blank values when the
 * handle is null.
 */
#include "game/goons/teams/member_script.h"

#include "game/goons/cards/card_texts.h"
#include "game/goons/model/goon_script.h"

namespace game {

void MemberScript::SetGoon(Handle<GoonScript> goon) const {
    Self().Set("portrait", goon ? goon->sprite : "");
    Self().Set("rarity", goon ? goon->data.baseRarity : 0);
    Self().Set("levelText", goon ? LevelText(goon->Level()) : "");
}

REGISTER_COMPONENT(MemberScript);

}  // namespace game
