#pragma once

#include <optional>

#include "game/prelude.h"

namespace game {

// One stand in the stadium: who holds it, both shares, and whether it can be attacked.
class ClubFightNodeView : public Component {
public:
    using Component::Component;

    // Also marks by how much your share has moved since the last time.
    void UpdateUI();
    // Makes the next UpdateUI a first one.
    void Forget() { shownPossession.reset(); }

    const int place = Property<int>("place");

private:
    Task<> ShowChange(int amount);

    std::optional<int> shownPossession;
    Task<> marker;

    Object batImage = Find("batImage");
    Text possessionIncreaseText = Find<Text>("possessionIncreaseText");
    Text possessionDecreaseText = Find<Text>("possessionDecreaseText");
};

}  // namespace game
