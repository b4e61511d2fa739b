#include "engine/platform/device.h"
#include "game/prelude.h"
#include "services/services.h"

namespace game {

// Sends the player to the app's page in the store.
class UpdateAppButton : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        Self<Button>().OnClick(
            this, [] { Device::OpenUrl(services::Settings().Text("links.storePage")); });
    }
};

REGISTER_COMPONENT(UpdateAppButton);

}  // namespace game
