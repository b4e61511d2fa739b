/*
 * Checks the player's switches and hands allowed requests to the shared mixer. The "Sound" and
 * "Music" preferences are read anew on each request and no copy is kept here, so whoever changes
 * the "Music" switch must store it first and then call SettingChanged. The city track is set on
 * creation if music is off, and the music is stopped on destruction.
 */
#include "game/core/audio/audio_controller.h"

#include "engine/audio/mixer.h"
#include "engine/platform/preferences.h"

namespace game {
namespace {

constexpr std::string_view BACKGROUND_MUSIC = "music/city";
constexpr std::string_view FIGHT_MUSIC = "music/fight";

// By Sound.
constexpr std::string_view EFFECT_FILES[] = {
    "LevelUp",
    "BackClick",
    "BuyFromShop",
    "DefaultClick",
    "LeftRight",
    "OnOff",
    "EquipItem",
    "StarUp",
    "Error",
    "Defeat",
    "Draw",
    "Victory",
    "BodyDrop",
    "GamePunch1",
    "GamePunch2",
    "GamePunch3",
    "Swing1",
    "Swing2",
    "AssignGoon",
    "BuyBuilding",
    "CreateOrJoinClub",
    "MissionComplete",
    "NewMission",
    "BadEvent",
    "GoodEvent",
    "CollectCashAllBuildings",
    "CollectCashOneBuilding",
    "VehicleHorn1",
    "RemoveGoon",
    "VehicleHorn2",
    "VehicleHorn3",
    "GamePunch4",
    "GamePunch5",
    "GamePunch6",
    "GamePunch7",
    "Swing3",
    "Message",
};
// The table is indexed by the enum's value, so both lists must keep the same order. Message is 36,
// so 37 names are required; a new sound added after it must take its place in this check.
static_assert(std::size(EFFECT_FILES) == static_cast<std::size_t>(Sound::Message) + 1);

// A switch that was never stored counts as on, because the default is 1.
bool IsOn(std::string_view setting) {
    return Preferences::GetInt(setting, 1) != 0;
}

}  // namespace

void AudioController::PlaySound(Sound sound) {
    const auto index = static_cast<std::size_t>(sound);
    // A negative value would turn into a huge index in the cast, so this one upper bound covers
    // both ends. Sound::Error is 8 and gives "effects/Error".
    if (IsOn("Sound") && index < std::size(EFFECT_FILES)) {
        Mixer::Shared().PlayEffect(fmt::format("effects/{}", EFFECT_FILES[index]));
    }
}

void AudioController::ChangeMusic(bool playVireMusic) {
    if (IsOn("Music")) {
        Mixer::Shared().SetMusic(playVireMusic ? BACKGROUND_MUSIC : FIGHT_MUSIC);
        Mixer::Shared().PlayMusic();
    }
}

// Does not look at the switch, since SettingChanged calls it when "Music" is already off.
void AudioController::PauseMusic() {
    Mixer::Shared().PauseMusic();
}

void AudioController::ResumeMusic() {
    if (IsOn("Music")) {
        Mixer::Shared().PlayMusic();
    }
}

void AudioController::SettingChanged() {
    if (IsOn("Music")) {
        ResumeMusic();
    } else {
        PauseMusic();
    }
}

void AudioController::OnCreated() {
    // A game that starts with music off needs a track to play once it is switched on.
    if (!IsOn("Music")) {
        Mixer::Shared().SetMusic(BACKGROUND_MUSIC);
    }
}

void AudioController::OnDestroyed() {
    Mixer::Shared().StopMusic();
}

REGISTER_COMPONENT(AudioController);

}  // namespace game
