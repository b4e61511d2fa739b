#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

// Picks the scenery around the battlefield.
class RandomMapChooser : public Component {
public:
    using Component::Component;

    // Shows one map at random, and gives its name.
    std::string ChangeMap() const;

private:
    std::vector<Object> maps = Find("maps").Children();
};

}  // namespace game
