#pragma once

#include "game/goons/mechanic/mechanic.h"
#include "game/prelude.h"

namespace game {

// The four counters of duplicate cards, which keep themselves true, and their info button.
class DuplicateCardsView : public Component {
public:
    using Component::Component;

    void Show(CardKind shownKind);

private:
    void OnCreated() override;
    void UpdateDuplicatesTexts() const;

    CardKind kind = CardKind::Goon;
    std::vector<Text> duplicatesTexts = FindAll<Text>("duplicatesText");
    std::vector<Image> cards = FindAll<Image>("duplicatesCard");
    Button infoButton = Find<Button>("duplicatesInfoButton");
};

// The picture of a duplicate card.
const std::string& CardSprite(CardKind kind, int rarity);

}  // namespace game
