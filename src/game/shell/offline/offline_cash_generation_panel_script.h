#pragma once

#include "game/prelude.h"

namespace game {

// Shows what was earned while the player was away, and offers to double or triple it.
class OfflineCashGenerationPanelScript : public Component {
public:
    using Component::Component;

    void Show(double earnings, float secondsAway);

    const Button confirmButton = Find<Button>("confirmButton");

private:
    void ShowTimeAway(float seconds);

    Text moneyAmount = Find<Text>("moneyAmount");
    Text diamondsPrice = Find<Text>("diamondsPrice");
    Button closeButton = Find<Button>("closeButton");
    Button watchAdButton = Find<Button>("watchAdButton");

    // The time bar comes in two halves.
    Slider timeSlider = Find<Slider>("timeSlider");
    Text timeCurrent = Find<Text>("timeCurrent");
    Slider timeSliderSecond = Find<Slider>("timeSliderSecond");
    Text timeCurrentSecond = Find<Text>("timeCurrentSecond");
};

namespace CreatePanel {

// For the absence that the offline calculation has just paid.
Task<Handle<OfflineCashGenerationPanelScript>> OfflineCashGeneration();

}  // namespace CreatePanel
}  // namespace game
