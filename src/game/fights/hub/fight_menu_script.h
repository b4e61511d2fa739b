#pragma once

#include "game/prelude.h"

namespace game {

// The hub of the fights: the player's charges, rating and torch rate, and the ways to everything
// else.
class FightMenuScript : public Component {
public:
    static inline Handle<FightMenuScript> instance;

    using Component::Component;

    void UpdateUI() const;

    // The opponent list, or the recharge popup when there is no charge left.
    void PvpFightButtonOnClick() const;

    // "9/10", and the time until the next charge while one is missing.
    static void ShowCharges(const Text& count, const Text& timer);

private:
    void OnCreated() override;
    void OnEnabled() override;

    Task<> KeepUpToDate();
    void UpdateChargesUI() const;
    void UpdateTorchesUI() const;

    void OpenCollectTorchesMenu() const;
    void OnTap(std::string_view button, Action action);
    void OpensScreen(std::string_view button, std::string address);

    Text torchesPerMinuteText = Find<Text>("torchesPerMinuteText");
    Slider torchesPerMinuteCooldownImage = Find<Slider>("torchesPerMinuteCooldownImage");
    Text mmrText = Find<Text>("mmrText");
    Text availableChargesText = Find<Text>("availableChargesText");
    Object availableChargesIndicators = Find("availableChargesIndicators");
    Slider chargesCooldownImage = Find<Slider>("chargesCooldownImage");
    Text chargesTimerText = Find<Text>("chargesTimerText");
    Text chargeText = Find<Text>("chargeText");
};

}  // namespace game
