#include "game/shop/safes/open_safe_animation.h"

#include "engine/base/scope_exit.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/telemetry/exception_manager.h"
#include "game/goons/definitions/goon_data.h"

namespace game {

REGISTER_COMPONENT(OpenSafeAnimation);

namespace {

// The rest of the clip is a flash, out of which the reward screen appears.
constexpr float END_OF_STORY = 0.9f;

// For each try at the door, by who is trying.
constexpr Sound ATTEMPT_SOUNDS[] = {Sound::EquipItem, Sound::LeftRight, Sound::Swing1,
                                    Sound::GamePunch1};

}  // namespace

OpenSafeAnimationType OpenSafeAnimation::GetAnimationTypeFromGoon(bool openingTenSafes,
                                                                  const GoonData* goon) {
    const int cracker = goon ? 1 + static_cast<int>(goon->type) : 0;
    return static_cast<OpenSafeAnimationType>(2 * cracker + (openingTenSafes ? 1 : 0));
}

void OpenSafeAnimation::OnCreated() {
    skipButton.OnClick(this, [this] { SkipAnimation(); });

    const Object clip = animationVideo->Self();
    clip.Signal("landed").Add(this, [] { AudioController::PlaySound(Sound::BodyDrop); });
    clip.Signal("attempted").Add(this, [clip] {
        AudioController::PlaySound(ATTEMPT_SOUNDS[clip.Get<int>("cracker")]);
    });
    clip.Signal("burst").Add(this, [] { AudioController::PlaySound(Sound::StarUp); });
}

Task<> OpenSafeAnimation::Play(OpenSafeAnimationType type, std::string safeSprite, int rarity) {
    const Object clip = animationVideo->Self();
    clip.Set("type", type);
    clip.Set("safe", safeSprite);
    clip.Set("rarity", rarity);
    SetActive(true);
    animationVideo->Play();

    AudioController::PauseMusic();
    const ScopeExit resume(AudioController::ResumeMusic);
    co_await WaitUntil([this] { return VideoEnded(); });
}

void OpenSafeAnimation::SkipAnimation() const {
    animationVideo->SkipToEnd();
}

bool OpenSafeAnimation::VideoEnded() const {
    return !animationVideo->IsPlaying() ||
           animationVideo->Position() / animationVideo->Length() > END_OF_STORY;
}

Task<> OpenSafeAnimation::HideUnlessShown(Task<> opening) {
    co_await opening.Settled();
    if (!opening.Failed()) {
        co_return;
    }
    SetActive(false);

    // Stopped with the scene, as when the game goes to the background: the prizes are already
    // granted, and nothing went wrong.
    if (opening.State()->CurrentStatus() != TaskState::Status::Cancelled) {
        Log::Error("Opening a safe failed: {}", opening.ErrorMessage());
        ExceptionManager::SendOrangeError(opening.ErrorMessage(),
                                          ExceptionManager::PlayerAndBuild());
    }
}

}  // namespace game
