#pragma once

#include "game/prelude.h"

namespace game {

// The overlay under popups. It stays on while one of its children is shown.
class BlurScript : public Component {
public:
    using Component::Component;

    void Open() const { SetActive(true); }
    void CloseIfNoChildren() const;

private:
    void OnFrame() override { CloseIfNoChildren(); }
};

}  // namespace game
