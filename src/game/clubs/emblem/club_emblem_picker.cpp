/*
 * Steps one index of an edited emblem through its choices and draws a preview of each. Pick hands
 * the new emblem to the edited SetIndexAsUV, whose OnEmblemChanged then calls UpdateUI, so pickers
 * bound to the same emblem stay in step.
 */
#include "game/clubs/emblem/club_emblem_picker.h"

#include "game/clubs/emblem/set_index_as_uv.h"

namespace game {

REGISTER_COMPONENT(ClubEmblemPicker);

void ClubEmblemPicker::Bind(Handle<SetIndexAsUV> emblem, Emblem::Dimension pickedDimension) {
    edited = emblem;
    dimension = pickedDimension;
    edited->OnEmblemChanged.Add(this, [this] { UpdateUI(); });
    for (int value = 0; value < std::ssize(choices); ++value) {
        choices[value].OnClick(this, [this, value] { Pick(value); });
    }
    Find<Button>("leftButton").OnClick(this, [this] { ChangeValue(false); });
    Find<Button>("rightButton").OnClick(this, [this] { ChangeValue(true); });
}

void ClubEmblemPicker::UpdateUI() const {
    Self().Set("chosenValue", edited->ClubEmblem().*dimension);
    for (int value = 0; value < std::ssize(choices); ++value) {
        choices[value].GetComponentInChildren<SetIndexAsUV>()->UpdateUI(With(value));
    }
}

void ClubEmblemPicker::Pick(int value) const {
    edited->UpdateUI(With(value));
}

void ClubEmblemPicker::ChangeValue(bool increase) const {
    const int count = static_cast<int>(choices.size());
    // Adding count - 1 steps back without going below 0: with 4 choices, 0 becomes (0 + 3) % 4 =
    // 3, and a step on from 3 gives 0.
    Pick((edited->ClubEmblem().*dimension + (increase ? 1 : count - 1)) % count);
}

ClubEmblemIndexes ClubEmblemPicker::With(int value) const {
    // A copy, so a preview leaves the edited emblem as it is.
    ClubEmblemIndexes emblem = edited->ClubEmblem();
    emblem.*dimension = value;
    return emblem;
}

}  // namespace game
