#pragma once

#include "game/prelude.h"

namespace game {

// The popup that renames the goon on the goon screen.
class GoonRenamePopUpScript : public Component {
public:
    static constexpr int PRICE_IN_DIAMONDS = 3;

    using Component::Component;

    // Gives the goon the typed name and closes, without charging. False when nothing is typed.
    bool ChangeName();

    const InputField inputField = Find<InputField>("goonNameInput");

private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnClick();
};

}  // namespace game
