/*
 * Builds the banner for a completed mission and drives one number on it, `arrival`, up to 1 and
 * back down before the component releases itself. Creation starts the animation, so the caller has
 * nothing to run afterwards, while the sound and vibration are a separate static call.
 */
#include "game/progression/missions/mission_done_overlay.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "game/core/audio/audio_controller.h"
#include "game/tutorial/highlight/tutorial_highlight.h"

namespace game {
namespace {

constexpr float ANIMATION_DURATION = 0.75f;
constexpr float ANIMATION_PAUSE = 0.75f;

}  // namespace

Object MissionDoneOverlay::Create(std::string_view address, std::string_view missionName,
                                  std::string_view icon) {
    const Object banner = Object::Instantiate(address);
    banner.Set("missionName", missionName);
    banner.Set("icon", icon);
    if (TutorialHighlight::instance) {
        banner.Set("clearOf", TutorialHighlight::instance->UpperStoryBoxBottom());
    }
    return banner;
}

void MissionDoneOverlay::Chime() {
    AudioController::PlaySound(Sound::MissionComplete);
    if (Preferences::GetInt("Vibration", 1) == 1) {
        Device::Vibrate();
    }
}

Task<> MissionDoneOverlay::Animate() {
    // Two tweens of 0.75 s around a pause of 0.75 s give the banner 2.25 s on screen.
    co_await Tween(ANIMATION_DURATION, [this](float t) { Self().Set("arrival", t); });
    co_await Seconds(ANIMATION_PAUSE);
    co_await Tween(ANIMATION_DURATION, [this](float t) { Self().Set("arrival", 1 - t); });
    Release();
}

REGISTER_COMPONENT(MissionDoneOverlay);

}  // namespace game
