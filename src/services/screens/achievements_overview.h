#pragma once

#include <span>

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"

namespace services {

struct Achievement;

// The list of achievements, with how many of them are unlocked.
class AchievementsOverview : public engine::Component {
public:
    using Component::Component;

    void Show(std::span<const Achievement> achievements);

private:
    engine::Slider tally = Find<engine::Slider>("tally");
    engine::ScrollView list = Find<engine::ScrollView>("list");
    engine::Button closeButton = Find<engine::Button>("closeButton");
};

}  // namespace services
