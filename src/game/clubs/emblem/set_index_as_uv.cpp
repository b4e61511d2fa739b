/*
 * Brings an emblem into range, keeps it and hands it to the drawing as one `look` record, while
 * the name on the banner is set apart from it.
 */
#include "game/clubs/emblem/set_index_as_uv.h"

#include "engine/text/markup.h"
#include "game/clubs/emblem/emblem_rules.h"

namespace game {

REGISTER_COMPONENT(SetIndexAsUV);

void SetIndexAsUV::UpdateUI(const ClubEmblemIndexes& indexes) {
    // Kept before the event is raised, since listeners read it back through ClubEmblem(). Drawable
    // works on a copy, so that same reference may be passed in.
    emblem = Emblem::Drawable(indexes);
    Value::List colors;
    for (const Emblem::Dimension slot : Emblem::COLOR_SLOTS) {
        colors.emplace_back(Emblem::PaletteColor(emblem.*slot));
    }
    Self().Set("look", Value::Record{{"shield", emblem.shieldIdx},
                                     {"symbol", emblem.symbolIdx},
                                     {"banner", emblem.bannerIdx},
                                     {"flagScheme", emblem.flagSchemeIdx},
                                     {"flagColors", Emblem::FlagColors(emblem.flagSchemeIdx)},
                                     {"colors", colors}});
    OnEmblemChanged.Raise();
}

void SetIndexAsUV::SetName(std::string_view clubName) const {
    // Club names are free text, so characters that would mean markup are escaped and show as
    // typed.
    Self().Set("name", EscapeMarkup(clubName));
}

void SetIndexAsUV::ShowClub(const ClubFirebasePart& club) {
    UpdateUI(club.clubEmblemIndexes);
    SetName(club.clubName);
}

}  // namespace game
