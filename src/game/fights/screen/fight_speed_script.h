#pragma once

#include "game/prelude.h"

namespace game {

// The choice between the fight's speeds.
class FightSpeedScript : public Component {
public:
    using Component::Component;

    // Every fight starts at the same speed, whatever the last one ended at.
    void SelectDefault() const { Select(Property<int>("defaultIndex")); }

private:
    void OnCreated() override;
    void Select(int index) const;
};

}  // namespace game
