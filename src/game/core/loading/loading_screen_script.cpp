#include "game/core/loading/loading_screen_script.h"

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/utilities/game_version.h"

namespace game {
namespace {

constexpr float SECONDS_PER_DOT = 0.33f;
constexpr int MAX_DOTS = 3;
constexpr float SECONDS_BEFORE_CLOSING = 3;

constexpr std::string_view TIPS[] = {
    "OWNING A CLUB GIVES YOU BRAGGING RIGHTS",
    "RATE US IN THE PLAY STORE",
    "TAP ON A CLUB ID TO COPY IT",
    "TAP ON A VEHICLE AND IT WILL RESPOND",
    "THE LINK TO OUR DISCORD SERVER IS IN PROFILE/SETTINGS",
    "OPENING 10 SAFES AT ONCE GUARANTEES BETTER REWARDS",
    "YOU CAN COLLECT CASH BY SHAKING YOUR PHONE",
    "YOU CAN ROTATE GOONS AND ITEMS WITH YOUR FINGER",
    "FILLING THE BUILDING UPGRADE BAR MULTIPLIES PRODUCTIVITY",
};

}  // namespace

void LoadingScreenScript::OnCreated() {
    Time::SetScale(0);
    loadingBar.SetRange(0, STEPS);
    versionText.Set("BUILD NUMBER: " + GameVersion::BuildNumber());
    AnnounceNewCounty();
    textRoutine = AnimateTexts();
    AddLoadingProgress(0);
}

void LoadingScreenScript::AnnounceNewCounty() {
    if (!Preferences::Has(COUNTY_NAME_PREFERENCE)) {
        return;
    }
    Self().Set("crossover", true);
    countyNameText.SetPlain(Preferences::GetText(COUNTY_NAME_PREFERENCE, "COUNTY NAME"));
    Preferences::Delete(COUNTY_NAME_PREFERENCE);
}

Task<> LoadingScreenScript::AnimateTexts() {
    for (int dots = MAX_DOTS;; dots = (dots + 1) % (MAX_DOTS + 1)) {
        loadingText.Set("LOADING" + std::string(dots, '.'));
        if (dots == MAX_DOTS) {
            loadingSomethingText.Set(Random::Cosmetic().Pick(TIPS));
        }
        co_await RealSeconds(SECONDS_PER_DOT);
    }
}

void LoadingScreenScript::AddLoadingProgress(int steps) {
    loadingProgress = std::min(loadingProgress + steps, STEPS);
    loadingBar.SetValue(static_cast<float>(loadingProgress));
    percentageText.Set(ToFixedText(100.0 * loadingProgress / STEPS, 2) + "%");
    if (LoadingDone()) {
        textRoutine.Cancel();
        loadingText.Set("DONE!");
        loadingBar.SetActive(false);
        playButton.SetActive(true);
        if (!curtainLift.IsRunning()) {
            curtainLift = LiftCurtain();
        }
    }
}

// The game beneath is painted only once "DONE!" is on the screen, while the player has yet to tap.
Task<> LoadingScreenScript::LiftCurtain() {
    co_await NextFrame();
    curtain.Set("lifted", true);
    curtainLifted = true;
}

void LoadingScreenScript::OnFrame() {
    if (!LoadManager::IsGameLoaded() || !LoadingDone()) {
        return;
    }
    if (Input::WasReleased() || secondsDone >= SECONDS_BEFORE_CLOSING) {
        // Making the scenes left a heap of garbage, which would otherwise be swept up when the
        // first popup is made. Here the loading screen hides the pause.
        Device::FreeUnusedMemory();
        Release();
    } else if (PlayerProfileManager::instance->TutorialFinished()) {
        secondsDone += Time::RealDelta();
    }
}

// Also when a failed load goes back to the login scene, which would otherwise stay frozen.
void LoadingScreenScript::OnDestroyed() {
    Time::SetScale(1);
}

REGISTER_COMPONENT(LoadingScreenScript);

}  // namespace game
