/*
 * Shows one map, hides the others, and passes the chosen one's sky to its own object.
 */
#include "game/fights/field/random_map_chooser.h"

namespace game {

std::string RandomMapChooser::ChangeMap() const {
    const Object& chosen = Random::Shared().Pick(maps);
    for (const Object& map : maps) {
        map.SetActive(map == chosen);
    }
    Self().Set("sky", chosen.Get<Value::List>("sky"));
    return chosen.Name();
}

REGISTER_COMPONENT(RandomMapChooser);

}  // namespace game
