#include "game/core/utilities/game_version.h"
#include "game/prelude.h"

namespace game {
namespace {

// Removes a developer's tool, such as the cheats button, from the players' game.
class ActivateObjectIfNotProduction : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        if (GameVersion::IsProduction()) {
            Release();
        }
    }
};

}  // namespace

REGISTER_COMPONENT(ActivateObjectIfNotProduction);

}  // namespace game
