/*
 * Loads the adverts and plays one of them. Play fills in the texts, wires the buttons, starts the
 * ShowSlides coroutine and returns the task of a promise. ShowSlides sets the watched flag only
 * after the last slide, and Close resolves the promise with that flag, so closing earlier gives
 * false.
 */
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

std::vector<AdvertData> AdvertData::LoadAll() {
    return engine::DataNode::Load("data/services/adverts.json")
        .List([](const engine::DataNode& node) {
            return AdvertData{
                .color = node["color"].AsColor(),
                .brand = node["brand"].Text(),
                .smallPrint = node["smallPrint"].Text(),
                .offer = node["offer"].Text(),
                .reply = node["reply"].Text(),
                .slides = node["slides"].List([](const engine::DataNode& slide) {
                    return Slide{slide["picture"].Text(), slide["line"].Text()};
                }),
            };
        });
}

engine::Task<bool> HouseAdvert::Play(const AdvertData& advert, std::function<void()> onClicked) {
    Self().Set("color", advert.color);
    brand.Set(advert.brand);
    smallPrint.Set(advert.smallPrint);
    offerButton.SetText(advert.offer);

    // The reply and the callback are captured as copies, since `advert` is only a reference and
    // the tap comes later.
    offerButton.OnClick(this, [this, reply = advert.reply, onClicked] {
        offerButton.SetText(reply);
        offerButton.SetInteractable(false);
        onClicked();
    });
    rewardButton.OnClick(this, [this] { Close(); });
    closeButton.OnClick(this, [this] { Close(); });
    Run(ShowSlides(advert.slides));
    return closed.GetTask();
}

// Takes the slides by value because the coroutine runs on after Play has returned. Without slides
// the loop is skipped, so nothing is divided by a length of 0 and the reward is there at once.
engine::Task<> HouseAdvert::ShowSlides(std::vector<AdvertData::Slide> slides) {
    const double length = SLIDE_SECONDS * static_cast<double>(slides.size());
    double elapsed = 0;
    double slideEnd = 0;
    for (const AdvertData::Slide& slide : slides) {
        picture.SetSprite(slide.picture);
        line.Set(slide.line);
        Self().Call("bounce");
        // The time is not reset between slides: three of them end at 2, 4 and 6 s, and a frame
        // that overruns one shortens the next.
        for (slideEnd += SLIDE_SECONDS; elapsed < slideEnd;) {
            progress.SetValue(static_cast<float>(elapsed / length));
            // Rounding up keeps the countdown at 1 or more until the reward is earned.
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

void HouseAdvert::CloseUnwatched() {
    // The flag may already be true if the slides have ended, and Close reports whatever it holds.
    wasWatched = false;
    Close();
}

void HouseAdvert::Close() {
    Release();
    closed.Resolve(wasWatched);
}

}  // namespace services
