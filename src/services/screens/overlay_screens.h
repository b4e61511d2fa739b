/*
 * Implements Screens with little state of its own: a count and a handle for adverts, and the last
 * task of the banner queue.
 */
#pragma once

#include "engine/base/handle.h"
#include "engine/base/lifetime.h"
#include "services/screens/screens.h"

namespace services {

class HouseAdvert;

// Shows the templates of assets/ui/services/ on the engine's system overlay.
class OverlayScreens final : public Screens, public engine::Lifetime {
public:
    engine::Task<bool> PlayAdvert(std::function<void()> onClicked) override;
    void CloseAdvert() override;
    engine::Task<bool> AskConsent() override;
    engine::Task<bool> ConfirmPurchase(const Product& product) override;

    void ShowAchievements(std::span<const Achievement> achievements) override;
    void ShowBanner(std::string icon, std::string title, std::string text) override;

private:
    engine::Task<> ShowBannerAfter(engine::Task<> previous, std::string icon, std::string title,
                                   std::string text);

    // Picks the next advert. The rotation starts over with each new object.
    std::size_t advertsPlayed = 0;
    engine::Handle<HouseAdvert> playing;
    // The tail of the queue: the next banner starts once this has settled.
    engine::Task<> lastBanner;
};

}  // namespace services
