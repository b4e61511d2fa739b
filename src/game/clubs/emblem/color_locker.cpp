/*
 * Paints one colour slot of an edited emblem at a time from a palette of swatches. Choosing a slot
 * only moves `picker` and redraws, while choosing a swatch goes through the edited SetIndexAsUV,
 * whose OnEmblemChanged brings control back to UpdateUI.
 */
#include "game/clubs/emblem/color_locker.h"

#include "game/clubs/emblem/emblem_rules.h"
#include "game/clubs/emblem/set_index_as_uv.h"

namespace game {

REGISTER_COMPONENT(ColorLocker);

void ColorLocker::Bind(Handle<SetIndexAsUV> emblem) {
    edited = emblem;
    edited->OnEmblemChanged.Add(this, [this] { UpdateUI(); });
    for (int slot = 0; slot < std::ssize(colorSlots); ++slot) {
        colorSlots[slot].OnClick(this, [this, slot] { UpdatePicker(slot); });
    }
    for (int index = 0; index < std::ssize(swatches); ++index) {
        swatches[index].Set("color", Emblem::PaletteColor(index));
        swatches[index].OnClick(this, [this, index] { UpdateColor(index); });
    }
}

void ColorLocker::OnEnabled() {
    // There is no emblem to draw until Bind has been called.
    if (edited) {
        UpdatePicker(0);
    }
}

void ColorLocker::UpdateUI() {
    const ClubEmblemIndexes& emblem = edited->ClubEmblem();
    // A new flag scheme may lock the chosen slot: slot 2 falls back to 0 when a scheme with two
    // flag colours is picked. Slot 0 is in use under each scheme.
    if (!Emblem::UsesSlot(emblem.flagSchemeIdx, picker)) {
        picker = 0;
    }
    for (int slot = 0; slot < std::ssize(colorSlots); ++slot) {
        colorSlots[slot].Set("paint", Emblem::PaletteColor(emblem.*Emblem::COLOR_SLOTS[slot]));
        colorSlots[slot].SetInteractable(Emblem::UsesSlot(emblem.flagSchemeIdx, slot));
    }
    Self().Set("picker", picker);
    Self().Set("colorIndex", emblem.*Emblem::COLOR_SLOTS[picker]);
}

void ColorLocker::UpdatePicker(int slot) {
    picker = slot;
    UpdateUI();
}

void ColorLocker::UpdateColor(int colorIndex) const {
    ClubEmblemIndexes emblem = edited->ClubEmblem();
    emblem.*Emblem::COLOR_SLOTS[picker] = colorIndex;
    edited->UpdateUI(emblem);
}

}  // namespace game
