/*
 * Each cue reads the present charge state once the game has loaded and then follows the change
 * event, so it is right even before the first change arrives. The fights tab also switches its
 * pulse along with its badge.
 */
#include "game/shell/bottom_bar/charge_cues.h"

#include "game/core/clock/time_manager.h"
#include "game/shell/animations/pulse_animation.h"

namespace game {

REGISTER_COMPONENT(FightButtonVisualQueue);
REGISTER_COMPONENT(ClubButtonVisualQueue);

void FightButtonVisualQueue::Init() {
    Activate(TimeManager::instance->FightChargesAreFullAndSpendable());
    TimeManager::instance->onChargesChanged.Add(this, [this](bool full) { Activate(full); });
}

void FightButtonVisualQueue::Activate(bool active) {
    BottomButtonsVisualQueue::Activate(active);
    // The pulse gets the state as it is, whereas the badge also waits for the tutorial.
    // PulseAnimation must sit on the same object.
    Self().RequireComponent<PulseAnimation>()->ChangePulsatingState(active);
}

void ClubButtonVisualQueue::Init() {
    Activate(TimeManager::instance->ClubFightChargesAreFullAndSpendable());
    TimeManager::instance->OnClubFightChargesChanged.Add(this,
                                                         [this](bool full) { Activate(full); });
}

}  // namespace game
