/*
 * Shows how many duplicate cards of one kind, goons or items, there are at each rarity. Show picks
 * the kind and draws at once; after that, the change event from Mechanic redraws the same kind, so
 * callers needn't refresh it.
 */
#include "game/goons/cards/duplicate_cards_view.h"

#include "game/core/art/sprite_manager.h"
#include "game/goons/cards/card_texts.h"
#include "game/shell/popups/create_panel.h"

namespace game {
namespace {

constexpr const char* INFO_TITLE = "DUPLICATE CARDS INFO";
constexpr const char* INFO_BODY =
    "THIS IS WHERE YOU SEE THE TOTAL NUMBER OF <color=#FFE600>DUPLICATE CARDS</color> OF YOUR "
    "GOONS/ITEMS.\nDUPLICATE CARDS ARE USED TO <color=#FFE600>STAR</color> THEM "
    "<color=#FFE600>UP</color>, WITH COLORS REPRESENTING THEIR <color=#FFE600>RARITIES</color>.";

}  // namespace

void DuplicateCardsView::OnCreated() {
    Mechanic::OnDuplicatesChanged.Add(this, [this] { UpdateDuplicatesTexts(); });
    infoButton.OnClick(this, [] { CreatePanel::CustomInfoPopup(INFO_TITLE, INFO_BODY); });
}

void DuplicateCardsView::Show(CardKind shownKind) {
    // Stored before the redraw, which reads it, as does the redraw after each later event.
    kind = shownKind;
    UpdateDuplicatesTexts();
}

void DuplicateCardsView::UpdateDuplicatesTexts() const {
    // The rarity is the index into the texts, the pictures, the stock and the sprites alike, so
    // the scene's objects must be found in rarity order, with at least four of each.
    for (int rarity = 0; rarity < NUMBER_OF_RARITIES; ++rarity) {
        duplicatesTexts[rarity].Set(DuplicatesText(Mechanic::Duplicates(kind)[rarity]));
        cards[rarity].SetSprite(CardSprite(kind, rarity));
    }
}

const std::string& CardSprite(CardKind kind, int rarity) {
    const SpriteManager& sprites = SpriteManager::Get();
    return (kind == CardKind::Goon ? sprites.goonRarityCards : sprites.itemRarityCards)[rarity];
}

REGISTER_COMPONENT(DuplicateCardsView);

}  // namespace game
