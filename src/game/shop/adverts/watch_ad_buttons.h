#pragma once

#include "game/shop/adverts/generic_ads_script.h"

// What the game's adverts pay. Each is the `Script.name` of a WatchAdButton.
namespace game {

// Whatever its popup or prison cell asks for.
class RandomEventPanelWatchAd : public GenericAdsScript {
public:
    using GenericAdsScript::GenericAdsScript;

    void SetRewardAction(Action action) { rewardAction = std::move(action); }

private:
    void Reward() override;

    Action rewardAction;
};

// One fight charge, for a player who is running low.
class AdsAnotherPvpCharge : public GenericAdsScript {
public:
    using GenericAdsScript::GenericAdsScript;

private:
    void OnCreated() override;
    void Reward() override;
    bool ButtonInteractable() const override;
    std::string WatchAnAdButtonText() const override;
};

// The uncollected torches, and half as many again.
class AdsCollectTorches : public GenericAdsScript {
public:
    using GenericAdsScript::GenericAdsScript;

    // After the torches have been paid.
    Event<> OnGrantReward;

private:
    void Reward() override;
    std::string WatchAnAdButtonText() const override;
};

// Twice the offline earnings.
class AdsOfflineCash : public GenericAdsScript {
public:
    using GenericAdsScript::GenericAdsScript;

private:
    void Reward() override;
    std::string WatchAnAdButtonText() const override;
};

}  // namespace game
