#pragma once

#include "game/prelude.h"

namespace game {

// A button (CopyButton.qml) that copies an id, and says so with its `toast`.
class CopyToClipboard : public Component {
public:
    using Component::Component;

    void CopyText() const;

    std::string textToCopy;

private:
    void OnCreated() override;
};

}  // namespace game
