/*
 * Holds the range, step and wrapping of an arrow picker. Owners set these and listen to the event.
 */
#pragma once

#include "game/prelude.h"

namespace game {

// An amount that the player picks with two arrows (AmountPicker.qml).
class LeftRightArrows : public Component {
public:
    using Component::Component;

    void IncreaseAmount();
    void DecreaseAmount();

    int SelectedAmount() const { return selectedAmount; }
    // Takes the amount as it is: only SetMaxAmount clamps.
    void SetSelectedAmount(int amount);

    // Lowers the selected amount with it.
    int MaxAmount() const { return maxAmount; }
    void SetMaxAmount(int amount);

    int IncrementAmount() const { return incrementAmount; }
    void SetIncrementAmount(int amount) { incrementAmount = amount; }

    bool ShouldWrap() const { return shouldWrap; }
    void SetShouldWrap(bool wrap) { shouldWrap = wrap; }

    Event<int> OnSelectedAmountChanged;
    const Button leftButton = Find<Button>("leftButton");
    const Button rightButton = Find<Button>("rightButton");

private:
    void OnCreated() override;

    // Until a maximum is set, the right arrow fails 1 <= 0 - 1, wraps to 1 and so changes nothing.
    int maxAmount = 0;
    int selectedAmount = 1;
    int incrementAmount = 1;
    bool shouldWrap = true;
};

}  // namespace game
