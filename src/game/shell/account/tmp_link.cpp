/*
 * Turns the id of a tapped link into the name of a setting and opens the address stored there, so
 * texts carry ids and no addresses.
 */
#include "engine/platform/device.h"
#include "game/prelude.h"
#include "services/services.h"

namespace game {
namespace {

// Opens the links inside a text.
class TMPLink : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        Self<Text>().OnLink(this, [](const std::string& id) {
            // An id that matches neither name, such as a misspelt one, opens links.fallback.
            const char* setting = id == "privacyPolicyUrl"    ? "links.privacyPolicy"
                                  : id == "termsOfServiceUrl" ? "links.termsOfService"
                                                              : "links.fallback";
            Device::OpenUrl(services::Settings().Text(setting));
        });
    }
};

}  // namespace

REGISTER_COMPONENT(TMPLink);

}  // namespace game
