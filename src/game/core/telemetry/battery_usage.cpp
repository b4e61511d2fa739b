#include "engine/platform/device.h"
#include "game/cloud/gateway/profile_saves.h"
#include "game/prelude.h"

namespace game {
namespace {

constexpr float SECONDS_BETWEEN_READINGS = 120;

// Records the device's model, and how many percentage points of its battery this session has used.
class BatteryUsage : public Component {
public:
    using Component::Component;

private:
    void OnStart() override {
        RealtimeSaveManager::SaveDeviceModel(Device::Model());
        Repeat(SECONDS_BETWEEN_READINGS, SECONDS_BETWEEN_READINGS,
               [start = Device::BatteryLevel()] {
                   const double used = Round((start - Device::BatteryLevel()) * 100);
                   RealtimeSaveManager::SaveBatteryConsumption(static_cast<float>(used));
               });
    }
};

}  // namespace

REGISTER_COMPONENT(BatteryUsage);

}  // namespace game
