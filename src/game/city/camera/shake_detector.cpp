/*
 * Compares the length of the acceleration with a threshold every frame, so the direction of the
 * shake doesn't matter. A shake that counts runs the collect button's own handler.
 */
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "game/city/hud/collect_cash_button_script.h"
#include "game/shell/context/context_manager.h"

namespace game {

// Collects the city's cash when the phone is shaken.
class ShakeDetector : public Component {
public:
    using Component::Component;

private:
    static constexpr float SHAKE_DETECTION_THRESHOLD = 2.5f;  // Times gravity.
    static constexpr double MIN_SHAKE_INTERVAL = 0.5;

    void OnFrame() override {
        if (Input::Acceleration().Length() < SHAKE_DETECTION_THRESHOLD ||
            Time::RealNow() < timeOfLastShake + MIN_SHAKE_INTERVAL ||
            !ContextManager::IsInContext({"City"})) {
            return;
        }
        // Taken from the real clock, so game speed doesn't alter the pause: after a shake at 10.0,
        // one at 10.3 is ignored and one at 10.5 counts.
        timeOfLastShake = Time::RealNow();
        // Vibration is on until the player has stored another choice.
        if (Preferences::GetInt("Vibration", 1) == 1) {
            Device::Vibrate();
        }
        CollectCashButtonScript::instance->onClick();
    }

    double timeOfLastShake = 0;
};

REGISTER_COMPONENT(ShakeDetector);

}  // namespace game
