#include "game/core/utilities/game_version.h"
#include "game/prelude.h"
#include "game/shell/popups/create_panel.h"

namespace game {
namespace {

// The button that opens the cheats menu. It removes itself from the players' game.
class ActivateObjectIfNotProduction : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        if (GameVersion::IsProduction()) {
            Release();
            return;
        }
        Self<Button>().OnClick(this, [] { CreatePanel::Show("UI_PU_CheatsMenu"); });
    }
};

}  // namespace

REGISTER_COMPONENT(ActivateObjectIfNotProduction);

}  // namespace game
