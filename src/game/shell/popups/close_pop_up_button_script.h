#pragma once

#include "game/prelude.h"

namespace game {

// A popup that lives in the scene (ScenePopup.qml): its first child is the panel, and the blur
// behind it fades in and out.
class ClosePopUpButtonScript : public Component {
public:
    using Component::Component;

    void Open();
    void Close();
    void InstantClose();

private:
    void OnCreated() override;
    void OnDisabled() override;

    Task<> FadeOut();
    void ShowBlur(float share) const;

    Task<> fade;
    bool closing = false;
};

}  // namespace game
