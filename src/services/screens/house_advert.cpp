#include "services/screens/house_advert.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/tasks/waits.h"
#include "engine/time/time.h"

namespace services {
namespace {

constexpr double SLIDE_SECONDS = 2;

}  // namespace

REGISTER_COMPONENT(HouseAdvert);

engine::Task<bool> HouseAdvert::Play(const engine::DataNode& advert,
                                     std::function<void()> onClicked) {
    Self().Set("color", advert["color"].AsColor());
    brand.Set(advert["brand"].Text());
    smallPrint.Set(advert["smallPrint"].Text());
    offerButton.SetText(advert["offer"].Text());

    offerButton.OnClick(this, [this, reply = advert["reply"].Text(), onClicked] {
        offerButton.SetText(reply);
        offerButton.SetInteractable(false);
        onClicked();
    });
    rewardButton.OnClick(this, [this] { Close(); });
    closeButton.OnClick(this, [this] { Close(); });
    Run(ShowSlides(advert["slides"].Items()));
    return closed.GetTask();
}

engine::Task<> HouseAdvert::ShowSlides(std::vector<engine::DataNode> slides) {
    const double length = SLIDE_SECONDS * static_cast<double>(slides.size());
    double elapsed = 0;
    double slideEnd = 0;
    for (const engine::DataNode& slide : slides) {
        picture.SetSprite(slide["picture"].Text());
        line.Set(slide["line"].Text());
        Self().Call("bounce");
        for (slideEnd += SLIDE_SECONDS; elapsed < slideEnd;) {
            progress.SetValue(static_cast<float>(elapsed / length));
            progress.Set("text", fmt::format("REWARD IN {}", std::ceil(length - elapsed)));
            co_await engine::NextFrame();
            // Time spent in the background is not time spent watching.
            elapsed += std::min<double>(engine::Time::RealDelta(), engine::Time::LONGEST_FRAME);
        }
    }
    wasWatched = true;
    progress.SetValue(1);
    progress.Set("text", "REWARD EARNED!");
    rewardButton.SetActive(true);
}

void HouseAdvert::Close() {
    Release();
    closed.Resolve(wasWatched);
}

}  // namespace services
