#pragma once

#include "game/goons/screens/hold_button.h"

namespace game {

// Turns five cards and some torches into one card of the next rarity.
class MeldButton : public HoldButton {
public:
    using HoldButton::HoldButton;

    void UpdateUI() const;

private:
    bool Checks() override;
    void TakeStep() override;

    const int rarityYouWillGet = Property<int>("rarityYouWillGet");
};

}  // namespace game
