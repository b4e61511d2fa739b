/*
 * Steps an amount up or down by a fixed increment, wrapping at the ends. Clicks and setters all
 * reach SetSelectedAmount, where the stored number, the template's "amount" and the event change
 * together.
 */
#include "game/shell/input/left_right_arrows.h"

namespace game {

REGISTER_COMPONENT(LeftRightArrows);

void LeftRightArrows::OnCreated() {
    leftButton.OnClick(this, [this] { DecreaseAmount(); });
    rightButton.OnClick(this, [this] { IncreaseAmount(); });
}

void LeftRightArrows::IncreaseAmount() {
    // With a maximum of 10 and steps of 3, 8 cannot go up: 8 > 10 - 3, so it wraps to 1.
    if (selectedAmount <= maxAmount - incrementAmount) {
        SetSelectedAmount(selectedAmount + incrementAmount);
    } else if (shouldWrap) {
        SetSelectedAmount(1);
    }
}

void LeftRightArrows::DecreaseAmount() {
    if (selectedAmount > incrementAmount) {
        SetSelectedAmount(selectedAmount - incrementAmount);
    } else if (shouldWrap) {
        SetSelectedAmount(std::max(1, maxAmount));
    }
}

void LeftRightArrows::SetSelectedAmount(int amount) {
    // Setting the same amount again raises no event.
    if (std::exchange(selectedAmount, amount) != amount) {
        Self().Set("amount", amount);
        OnSelectedAmountChanged.Raise(amount);
    }
}

void LeftRightArrows::SetMaxAmount(int amount) {
    maxAmount = amount;
    SetSelectedAmount(std::max(0, std::min(selectedAmount, maxAmount)));
}

}  // namespace game
