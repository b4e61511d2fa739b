// Sounds that a template asks for by naming one of these scripts.

#include "game/core/audio/audio_controller.h"

namespace game {
namespace {

template <Sound SOUND>
class SoundOnClick : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        Self<Button>().OnClick(this, [] { AudioController::PlaySound(SOUND); });
    }
};

using DefaultClickOnClick = SoundOnClick<Sound::DefaultClick>;
using BackClickOnClick = SoundOnClick<Sound::BackClick>;

class ErrorSoundOnEnable : public Component {
public:
    using Component::Component;

private:
    void OnEnabled() override { AudioController::PlaySound(Sound::Error); }
};

}  // namespace

REGISTER_COMPONENT(DefaultClickOnClick);
REGISTER_COMPONENT(BackClickOnClick);
REGISTER_COMPONENT(ErrorSoundOnEnable);

}  // namespace game
