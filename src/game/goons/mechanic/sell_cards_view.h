#pragma once

#include "game/prelude.h"

namespace game {

// Sells a chosen number of the duplicate cards of one rarity for torches.
class SellCardsView : public Component {
public:
    using Component::Component;

    void UpdateUI();

private:
    void OnCreated() override;
    void OnEnabled() override;

    int Owned() const;
    void ChangeAmount(int change);
    void Sell();

    const int rarity = Property<int>("rarity");
    int amount = 1;

    Text amountText = Find<Text>("amountText");
    Button sellButton = Find<Button>("sellButton");
};

}  // namespace game
