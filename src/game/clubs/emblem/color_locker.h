#pragma once

#include "game/prelude.h"

namespace game {

class SetIndexAsUV;

// The five colours of the emblem that is being edited, and the palette that paints the chosen one.
// A colour that the flag scheme does not use is locked.
class ColorLocker : public Component {
public:
    using Component::Component;

    void Bind(Handle<SetIndexAsUV> emblem);

private:
    void OnEnabled() override;

    void UpdateUI();
    void UpdatePicker(int slot);
    void UpdateColor(int colorIndex) const;

    Handle<SetIndexAsUV> edited;
    int picker = 0;  // The slot that the palette paints.

    std::vector<Button> colorSlots = FindAll<Button>("colorSlot");
    std::vector<Button> swatches = FindAll<Button>("swatch");
};

}  // namespace game
