#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/tasks/task.h"

namespace services {

struct Achievement;
struct Product;

// What the stand-ins show in place of a phone's own screens.
class Screens {
public:
    virtual ~Screens() = default;

    // Completes when the advert is closed: true if it was watched to its end.
    virtual engine::Task<bool> PlayAdvert(std::function<void()> onClicked) = 0;
    // Closes the advert that is playing, if one is, as not watched.
    virtual void CloseAdvert() = 0;
    // Both are true for yes.
    virtual engine::Task<bool> AskConsent() = 0;
    virtual engine::Task<bool> ConfirmPurchase(const Product& product) = 0;

    virtual void ShowAchievements(std::span<const Achievement> achievements) = 0;
    // A line of news that goes away by itself and takes no taps.
    virtual void ShowBanner(std::string icon, std::string title, std::string text) = 0;
};

}  // namespace services
