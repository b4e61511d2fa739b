#pragma once

#include "game/prelude.h"

namespace game {

// A tab of the bottom bar or of a screen (ScreenTab.qml lists what a template can set). Its group
// is the tabs that share its parent object.
class BottomUIButtonScript : public Component {
public:
    using Component::Component;

    // Raised by the city's tab, before it opens anything.
    static inline Event<> onCityTabClicked;

    // Also how code opens a screen.
    void OnClick();

    // As a tap would: every listener of the button runs.
    void ButtonOnClick() const { Button().Click(); }
    engine::Button Button() const { return Self<engine::Button>(); }

    void Select();
    void Deselect() const;
    void DisableEverything() const;

private:
    void OnCreated() override;

    void SwitchAll(std::string_view listProperty, bool active) const;
    Object NamedBy(std::string_view property) const;
};

}  // namespace game
