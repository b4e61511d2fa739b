/*
 * Fills a reward cell in one call: the cell is made active, then ContentHelper supplies its ribbon
 * picture, background, text position and name.
 */
#include "game/core/content/content_holder.h"

#include "game/core/content/content_helper.h"
#include "game/core/text/kmb_helper.h"

namespace game {

void ContentHolder::SetContent(Content shown) {
    content = shown;
    SetActive(true);
    const auto sprites =
        ContentHelper::GetContentTypeAndBackgroundSpritesWithRibbon(content.contentType);
    contentTypeImage.SetSprite(sprites.sprite);
    background.SetSprite(sprites.backgroundSprite);
    Self().Set("textPosition", sprites.textPosition);
    // The size tags draw the X at 70% and return to full size for the number.
    amountText.Set("<size=70%>X<size=100%>" + KMBHelper::Create(content.amount, false));
    contentTypeText.Set(ContentHelper::GetContentTypeString(content.contentType, content.amount));
}

REGISTER_COMPONENT(ContentHolder);

}  // namespace game
