/*
 * Plays adverts through the game's own screens and keeps the player's answer about consent.
 * LoadRewarded hands out an Advert, whose Show starts Play on the service and stores the running
 * task in `playing`; that task is what lets one advert show at a time. Consent comes from the
 * preset, else from the saved file, else from the form, whose task is kept in `asking`.
 */
#include "services/adverts/house_adverts.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/handle.h"
#include "services/device/device_files.h"
#include "services/notify.h"
#include "services/screens/screens.h"
#include "services/service_error.h"

namespace services {
namespace {

constexpr std::string_view CONSENT_FILE = "consent.json";

}  // namespace

class HouseAdverts::Advert final : public RewardedAdvert {
public:
    explicit Advert(HouseAdverts* adverts) : adverts(adverts) {}

    bool CanShow() const override { return !wasShown && adverts && adverts->playing.IsDone(); }

    void Show(const engine::Lifetime* owner, AdvertHandlers handlers) override {
        const engine::LifeToken token = engine::Lifetime::TokenOf(owner);
        if (!CanShow()) {
            Notify(token, handlers.failedToOpen, "The advert is used up, or another is showing.");
            return;
        }
        // Marked before Play starts, because a handler called during it may ask CanShow while
        // `playing` has not been assigned yet.
        wasShown = true;
        // A handler may let go of this advert, so nothing of it is used once playing has begun.
        HouseAdverts& service = *adverts;
        service.playing = service.Play(token, std::move(handlers));
    }

private:
    // An advert is shared out to callers and may outlive the service, so CanShow tests this handle
    // before using it.
    engine::Handle<HouseAdverts> adverts;
    bool wasShown = false;
};

HouseAdverts::HouseAdverts(Screens& screens, DeviceFiles& files, std::string_view presetConsent)
    : screens(screens), files(files) {
    // A preset other than "ask" settles the matter without reading the file: "granted" is a yes,
    // and anything else a no.
    if (presetConsent != "ask") {
        consent = presetConsent == "granted";
    } else if (nlohmann::json saved = files.Read(CONSENT_FILE); saved["granted"].is_boolean()) {
        // Without a saved yes or no, consent stays empty: HasConsent is false, and the form is
        // still required.
        consent = saved["granted"].get<bool>();
    }
}

engine::Task<> HouseAdverts::Initialize() {
    return {};
}

engine::Task<std::shared_ptr<RewardedAdvert>> HouseAdverts::LoadRewarded(std::string unitId) {
    const engine::Promise<std::shared_ptr<RewardedAdvert>> loaded;
    if (unitId.empty()) {
        loaded.Reject(std::make_exception_ptr(ServiceError("invalid", "No advert unit is set.")));
    } else {
        loaded.Resolve(std::make_shared<Advert>(this));
    }
    return loaded.GetTask();
}

void HouseAdverts::CloseShowing() {
    if (playing.IsRunning()) {
        screens.CloseAdvert();
    }
}

engine::Task<> HouseAdverts::ShowConsentFormIfRequired() {
    // Tests whether there is an answer, not what it is, so a player who declined is not asked
    // again here.
    return consent ? engine::Task<>() : ShowConsentForm();
}

engine::Task<> HouseAdverts::ShowConsentForm() {
    // A call made while the form is open gets the task of that form instead of opening a second
    // one.
    if (asking.IsDone()) {
        asking = AskConsent();
    }
    return asking;
}

engine::Task<> HouseAdverts::AskConsent() {
    consent = co_await screens.AskConsent();
    files.Replace(CONSENT_FILE, {{"granted", *consent}});
}

engine::Task<> HouseAdverts::Play(engine::LifeToken owner, AdvertHandlers handlers) {
    // The task is kept rather than awaited at once, so that a failure to open can be told apart
    // before `opened` is reported. The click handler is copied to let the callback stand without
    // this coroutine's own data.
    const engine::Task<bool> watched =
        screens.PlayAdvert([owner, clicked = handlers.clicked] { Notify(owner, clicked); });
    if (watched.Failed()) {
        Notify(owner, handlers.failedToOpen, watched.ErrorMessage());
        co_return;
    }
    Notify(owner, handlers.opened);
    Notify(owner, handlers.impression);
    Notify(owner, handlers.paid, 0.0, "USD");

    co_await watched.Settled();
    // Cleared before the last handlers run, so that `rewarded` or `closed` can already show the
    // next advert; until then CanShow sees this one as playing.
    playing = {};
    // A showing that fails or is broken off skips the reward but still reports `closed`.
    if (watched.Succeeded() && watched.Result()) {
        Notify(owner, handlers.rewarded, AdvertReward{"reward", 1});
    }
    Notify(owner, handlers.closed);
}

}  // namespace services
