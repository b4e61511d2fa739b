/*
 * Turns the chosen index into a round duration and passes it to the fight.
 */
#include "game/fights/screen/fight_speed_script.h"

#include "game/core/audio/audio_controller.h"
#include "game/fights/director/fight_manager.h"

namespace game {

void FightSpeedScript::OnCreated() {
    Self().Signal("activated").Add(this, [this](const Value::List& arguments) {
        AudioController::PlaySound(Sound::DefaultClick);
        Select(arguments.front().As<int>());
    });
}

void FightSpeedScript::Select(int index) const {
    // A multiplier of 2 halves the default duration. An index outside the list throws here, before
    // the duration or the shown index has changed.
    const float multiplier = Property<Value::List>("speedMultipliers").at(index).As<float>();
    FightManager::instance->SetRoundDuration(FightManager::DEFAULT_ROUND_DURATION / multiplier);
    Self().Set("currentIndex", index);
}

REGISTER_COMPONENT(FightSpeedScript);

}  // namespace game
