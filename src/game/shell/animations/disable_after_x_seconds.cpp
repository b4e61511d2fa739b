#include "game/prelude.h"
#include "game/shell/scene_names.h"

namespace game {

// Switches its object off `seconds` after it was shown.
class DisableAfterXSeconds : public Component {
public:
    using Component::Component;

private:
    void OnEnabled() override { Run(Expire()); }

    Task<> Expire() {
        co_await Seconds(PropertyOr(Self(), "seconds", 1.0f));
        SetActive(false);
    }
};

REGISTER_COMPONENT(DisableAfterXSeconds);

}  // namespace game
