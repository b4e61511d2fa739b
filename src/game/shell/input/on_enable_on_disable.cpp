#include "game/prelude.h"
#include "game/shell/scene_names.h"

namespace game {

// While its object is shown, the button that its `property string button` names is unusable.
class OnEnableOnDisable : public Component {
public:
    using Component::Component;

private:
    void OnEnabled() override { Guarded().SetInteractable(false); }
    void OnDisabled() override { Guarded().SetInteractable(true); }

    Button Guarded() const { return Button(RequireNear(Self(), Property<std::string>("button"))); }
};

REGISTER_COMPONENT(OnEnableOnDisable);

}  // namespace game
