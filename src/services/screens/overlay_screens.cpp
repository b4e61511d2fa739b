/*
 * Instantiates each screen on the overlay and passes on the result of its component, so a caller's
 * task lasts until the player has closed the screen. Adverts take turns, and the latest is
 * remembered so that CloseAdvert can reach it. Banners are chained through their tasks, which
 * shows them one at a time in the order of the calls.
 */
#include "services/screens/overlay_screens.h"

#include <utility>

#include "engine/data/data_node.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/waits.h"
#include "services/screens/achievements_overview.h"
#include "services/screens/house_advert.h"
#include "services/screens/question_sheet.h"
#include "services/store/store_service.h"

namespace services {
namespace {

constexpr float BANNER_SECONDS = 3;

engine::Object Open(std::string_view address) {
    return engine::Object::Instantiate(address, engine::Scenes::Overlay());
}

}  // namespace

engine::Task<bool> OverlayScreens::PlayAdvert(std::function<void()> onClicked) {
    const std::vector<AdvertData> adverts = AdvertData::LoadAll();
    const auto screen = Open("HouseAdvert").RequireComponent<HouseAdvert>();
    playing = screen;
    // With three adverts, successive calls play 0, 1, 2 and then 0 again. The list lives in this
    // coroutine until the advert closes, so the reference given to Play stays valid.
    co_return co_await screen->Play(adverts.at(advertsPlayed++ % adverts.size()), onClicked);
}

void OverlayScreens::CloseAdvert() {
    if (playing) {
        playing->CloseUnwatched();
    }
}

engine::Task<bool> OverlayScreens::AskConsent() {
    co_return co_await Open("ConsentForm").RequireComponent<QuestionSheet>()->Answer();
}

// `product` is a reference, so it is read before the wait and not after it.
engine::Task<bool> OverlayScreens::ConfirmPurchase(const Product& product) {
    const engine::Object sheet = Open("StoreSheet");
    sheet.Find<engine::Text>("productTitle").SetPlain(product.title);
    sheet.Find<engine::Text>("price").SetPlain(product.localizedPrice);
    if (!product.icon.empty()) {
        sheet.Find<engine::Image>("productIcon").SetSprite(product.icon);
    }
    co_return co_await sheet.RequireComponent<QuestionSheet>()->Answer();
}

void OverlayScreens::ShowAchievements(std::span<const Achievement> achievements) {
    Open("AchievementsOverview").RequireComponent<AchievementsOverview>()->Show(achievements);
}

void OverlayScreens::ShowBanner(std::string icon, std::string title, std::string text) {
    // The new task becomes the one that the next banner waits for. Three banners requested
    // together appear after about 0, 3 and 6 s.
    lastBanner = ShowBannerAfter(lastBanner, std::move(icon), std::move(title), std::move(text));
}

// The strings are taken by value because they must last through the wait for earlier banners.
engine::Task<> OverlayScreens::ShowBannerAfter(engine::Task<> previous, std::string icon,
                                               std::string title, std::string text) {
    co_await previous.Settled();
    const engine::Object banner = Open("NoticeBanner");
    banner.Find<engine::Image>("icon").SetSprite(icon);
    banner.Find<engine::Text>("title").SetPlain(title);
    banner.Find<engine::Text>("message").SetPlain(text);
    banner.Call("present", {BANNER_SECONDS});
    // Matches the length passed to `present`; the two must change together.
    co_await engine::RealSeconds(BANNER_SECONDS);
    banner.Release();
}

}  // namespace services
