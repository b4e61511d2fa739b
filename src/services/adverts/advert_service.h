#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tasks/task.h"

namespace engine {
class Lifetime;
}

namespace services {

struct AdvertReward {
    std::string type;
    double amount = 0;
};

// What happens while an advert shows; any may be left empty. A showing ends with either `closed`
// or `failedToOpen`, and `rewarded` comes before `closed` if the advert was watched to its end.
struct AdvertHandlers {
    std::function<void()> opened;
    std::function<void()> impression;
    std::function<void(double value, const std::string& currencyCode)> paid;
    std::function<void()> clicked;
    std::function<void(const AdvertReward&)> rewarded;
    std::function<void()> closed;
    std::function<void(const std::string& error)> failedToOpen;
};

// A loaded advert. It can be shown once.
class RewardedAdvert {
public:
    virtual ~RewardedAdvert() = default;

    virtual bool CanShow() const = 0;
    // The handlers end with their owner.
    virtual void Show(const engine::Lifetime* owner, AdvertHandlers handlers) = 0;
};

// Rewarded adverts, and the consent that goes with them. Tasks fail with a ServiceError.
class AdvertService {
public:
    virtual ~AdvertService() = default;

    virtual engine::Task<> Initialize() = 0;
    virtual engine::Task<std::shared_ptr<RewardedAdvert>> LoadRewarded(std::string unitId) = 0;
    // Ends the advert that is showing, if one is, before its end: `closed` follows, and no
    // `rewarded`.
    virtual void CloseShowing() = 0;

    // Both complete when the form has been answered; the first at once if it was answered before.
    virtual engine::Task<> ShowConsentFormIfRequired() = 0;
    virtual engine::Task<> ShowConsentForm() = 0;
    // Whether the player agreed.
    virtual bool HasConsent() const = 0;
};

}  // namespace services
