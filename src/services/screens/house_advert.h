#pragma once

#include <string>
#include <vector>

#include "engine/data/data_node.h"
#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"

namespace services {

// One advert of data/services/adverts.json.
struct AdvertData {
    struct Slide {
        std::string picture;
        std::string line;
    };

    static std::vector<AdvertData> LoadAll();

    engine::Color color;
    std::string brand;
    std::string smallPrint;
    std::string offer;
    std::string reply;  // On the offer's button once it is taken.
    std::vector<Slide> slides;
};

// Plays the slides of one advert on real time. It can be closed at any moment.
class HouseAdvert : public engine::Component {
public:
    using Component::Component;

    // Completes when it is closed: true if it had been watched to its end.
    engine::Task<bool> Play(const AdvertData& advert, std::function<void()> onClicked);
    // Closes it as its close button does before the end, however far it has played.
    void CloseUnwatched();

private:
    engine::Task<> ShowSlides(std::vector<AdvertData::Slide> slides);
    void Close();

    engine::Text brand = Find<engine::Text>("brand");
    engine::Image picture = Find<engine::Image>("picture");
    engine::Text line = Find<engine::Text>("line");
    engine::Text smallPrint = Find<engine::Text>("smallPrint");
    engine::Slider progress = Find<engine::Slider>("progress");
    engine::Button offerButton = Find<engine::Button>("offerButton");
    engine::Button rewardButton = Find<engine::Button>("rewardButton");
    engine::Button closeButton = Find<engine::Button>("closeButton");

    bool wasWatched = false;
    engine::Promise<bool> closed;
};

}  // namespace services
