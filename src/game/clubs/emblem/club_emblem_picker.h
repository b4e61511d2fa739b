#pragma once

#include "game/clubs/emblem/emblem_rules.h"
#include "game/prelude.h"

namespace game {

class SetIndexAsUV;

// The choices for one dimension of the emblem that is being edited (EmblemChoices.qml). Each shows
// the emblem as it would look with that choice, and two arrows step through them.
class ClubEmblemPicker : public Component {
public:
    using Component::Component;

    void Bind(Handle<SetIndexAsUV> emblem, Emblem::Dimension pickedDimension);

private:
    void UpdateUI() const;
    void Pick(int value) const;
    void ChangeValue(bool increase) const;
    ClubEmblemIndexes With(int value) const;

    Handle<SetIndexAsUV> edited;
    Emblem::Dimension dimension = nullptr;

    std::vector<Button> choices = FindAll<Button>("choice");
};

}  // namespace game
