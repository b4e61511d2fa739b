#pragma once

#include "game/core/audio/sound.h"
#include "game/prelude.h"

namespace game {

// Plays effects and the one music track, as far as the player's switches allow. The music lasts as
// long as the main scene.
class AudioController : public Component {
public:
    using Component::Component;

    static void PlaySound(Sound sound);

    // Starts the city's track or the fights' from its beginning. With music off it does nothing.
    static void ChangeMusic(bool playVireMusic);

    // Around adverts and videos.
    static void PauseMusic();
    static void ResumeMusic();

    // Applies the "Music" switch.
    static void SettingChanged();

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace game
