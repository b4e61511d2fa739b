#pragma once

#include "game/prelude.h"

namespace game {

// A button that switches off the object that its `property string toClose` names. With
// `property bool asksFirst: true` a press is CloseWithCheck.
class CloseButtonScript : public Component {
public:
    using Component::Component;

    void Close() const;
    Task<> CloseWithCheck();

private:
    void OnCreated() override;
};

}  // namespace game
