#include "game/clubs/emblem/club_emblem_picker.h"
#include "game/clubs/emblem/color_locker.h"
#include "game/clubs/emblem/set_index_as_uv.h"

namespace game {
namespace {

// Lets the pickers, the palette and the dice of EmblemEditor.qml work on its preview.
class EmblemEditor : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        const auto bind = [this](std::string_view picker, Emblem::Dimension dimension) {
            FindComponent<ClubEmblemPicker>(picker)->Bind(edited, dimension);
        };
        bind("shieldPicker", &ClubEmblemIndexes::shieldIdx);
        bind("symbolPicker", &ClubEmblemIndexes::symbolIdx);
        bind("flagSchemePicker", &ClubEmblemIndexes::flagSchemeIdx);
        FindComponent<ColorLocker>("colorLocker")->Bind(edited);
        Find<Button>("randomButton").OnClick(this, [this] {
            edited->UpdateUI(Emblem::Randomize(Random::Shared()));
        });
    }

    Handle<SetIndexAsUV> edited = FindComponent<SetIndexAsUV>("editedEmblem/clubEmblem");
};

// Gives every emblem below it a random look, to show what a club could wear.
class ClubInstancingTest : public Component {
public:
    using Component::Component;

private:
    void OnEnabled() override {
        for (const auto& emblem : Self().GetComponentsInChildren<SetIndexAsUV>()) {
            emblem->UpdateUI(Emblem::Randomize(Random::Cosmetic()));
        }
    }
};

}  // namespace

REGISTER_COMPONENT(EmblemEditor);
REGISTER_COMPONENT(ClubInstancingTest);

}  // namespace game
