#pragma once

#include <memory>

#include "game/prelude.h"

namespace services {
class RewardedAdvert;
struct AdvertHandlers;
}  // namespace services

namespace game {

// Keeps one rewarded advert loaded, and shows it on request.
class AdsManager : public Component {
public:
    static inline Handle<AdsManager> instance;

    using Component::Component;

    // Runs `reward` once if the advert is watched to its end and `owner` is still there. With no
    // advert loaded it only asks for one.
    void ShowRewardedAd(const Lifetime* owner, Action reward);

    // Closes the advert that is showing, unpaid, as the player could not be paid for it.
    void StopShowing();

    // An advert can send the app to the background, which must not reload the game.
    bool AdBeingShown() const { return adBeingShown; }

private:
    void OnStart() override { Initialize(); }

    Task<> Initialize();
    Task<> LoadRewardedAd();
    services::AdvertHandlers Handlers();
    void EndShowing();

    std::shared_ptr<services::RewardedAdvert> rewardedAd;
    bool adBeingShown = false;
    Event<> OnGiveRewardToUser;  // Only the button that was tapped listens.
};

}  // namespace game
