#pragma once

#include "engine/data/data_node.h"
#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"

namespace services {

// Plays the slides of one advert on real time. It can be closed at any moment.
class HouseAdvert : public engine::Component {
public:
    using Component::Component;

    // Completes when it is closed: true if it had been watched to its end.
    engine::Task<bool> Play(const engine::DataNode& advert, std::function<void()> onClicked);

private:
    engine::Task<> ShowSlides(std::vector<engine::DataNode> slides);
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
