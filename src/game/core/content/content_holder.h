#pragma once

#include "game/core/content/content.h"
#include "game/prelude.h"

namespace game {

// Shows one reward: its picture, amount and name. Its template is ContentCell.
class ContentHolder : public Component {
public:
    using Component::Component;

    // Also shows the cell.
    void SetContent(Content shown);

private:
    Content content;

    Image background = Find<Image>("background");
    Image contentTypeImage = Find<Image>("contentTypeImage");
    Text amountText = Find<Text>("amountText");
    Text contentTypeText = Find<Text>("contentTypeText");
};

}  // namespace game
