/*
 * Plays effects and music through AudioController and listens to what the shared Mixer puts out,
 * so that a sound counts as played when its samples aren't all zero. Preferences and mixer outlive
 * a test, and the fixture clears both.
 */
#include "game/core/audio/audio_controller.h"

#include <gtest/gtest.h>

#include "engine/audio/mixer.h"
#include "engine/platform/preferences.h"

namespace game {
namespace {

class Audio : public testing::Test {
protected:
    ~Audio() override {
        Preferences::DeleteAll();
        Mixer::Shared().StopMusic();
    }

    // Drains the three seconds that an effect may last.
    static bool AnythingIsHeard() {
        std::vector<std::int16_t> samples(3 * Mixer::SAMPLE_RATE);
        Mixer::Shared().Mix(samples);
        return std::ranges::any_of(samples, [](std::int16_t sample) { return sample != 0; });
    }

    static void SwitchMusic(bool on) {
        // The preference is stored first, since SettingChanged is told nothing of the new value.
        Preferences::SetInt("Music", on);
        AudioController::SettingChanged();
    }
};

TEST_F(Audio, EveryEffectIsHeardUntilSoundIsSwitchedOff) {
    // Message must stay the last sound for the loop to reach them all. Listening after each one
    // also drains it, so that its tail can't hide a silent successor.
    for (int sound = 0; sound <= static_cast<int>(Sound::Message); ++sound) {
        AudioController::PlaySound(static_cast<Sound>(sound));
        EXPECT_TRUE(AnythingIsHeard()) << sound;
    }
    Preferences::SetInt("Sound", 0);
    AudioController::PlaySound(Sound::Victory);
    EXPECT_FALSE(AnythingIsHeard());
}

TEST_F(Audio, TheTrackFollowsTheViewOnlyWhileMusicIsOn) {
    AudioController::ChangeMusic(false);
    EXPECT_EQ(Mixer::Shared().Music(), "music/fight");
    AudioController::ChangeMusic(true);
    EXPECT_TRUE(AnythingIsHeard());

    SwitchMusic(false);
    AudioController::ChangeMusic(false);
    AudioController::ResumeMusic();
    EXPECT_FALSE(AnythingIsHeard());

    SwitchMusic(true);
    // The fight track asked for while music was off doesn't come back; switching on starts the
    // city's.
    EXPECT_EQ(Mixer::Shared().Music(), "music/city");
    EXPECT_TRUE(AnythingIsHeard());
}

}  // namespace
}  // namespace game
