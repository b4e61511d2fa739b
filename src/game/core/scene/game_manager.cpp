/*
 * Brings the main scene up and moves between the city and fights. OnCreated turns back to the
 * login scene when there is no load manager; otherwise OnStart shows the city while the load goes
 * on. The load then calls Init, which sets up a new player, brings the levels into line and starts
 * what happened while the player was away. SwitchToMainScene later serves each change to a fight
 * and back.
 */
#include "game/core/scene/game_manager.h"

#include "engine/scene/later.h"
#include "engine/scene/scenes.h"
#include "game/city/camera/camera_script.h"
#include "game/city/events/random_event_system.h"
#include "game/city/map/map_manager.h"
#include "game/cloud/gateway/reads.h"
#include "game/cloud/load/load_manager.h"
#include "game/cloud/offline/offline_cash_generation_manager.h"
#include "game/core/art/sprite_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/clock/time_manager.h"
#include "game/core/loading/loading_screen_script.h"
#include "game/core/profile/mission_levels.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/reference_manager.h"
#include "game/core/text/language_manager.h"
#include "game/core/wallet/money_manager.h"
#include "game/fights/director/fight_manager.h"
#include "game/fights/pve/pve_fight_manager.h"

namespace game {
namespace {

constexpr int FIRST_PVE_SUBLEVEL_AFTER_TUTORIAL = 5;
constexpr int USER_ID_ATTEMPTS = 10;
constexpr int USER_IDS_PER_MILLISECOND = 100;

}  // namespace

void GameManager::OnCreated() {
    // The player's data comes through the load manager, so the scene cannot go on without it.
    // OnStart checks again, as this return does not stop the component from starting.
    if (!LoadManager::instance) {
        Log::Error("LoadManager not found. Make sure it's in the scene.");
        Scenes::Load("LoginScene");
        return;
    }
    LanguageManager::Load();
}

void GameManager::OnStart() {
    if (LoadManager::instance) {
        // Initializing skips ReturnFromFight, so the last two flags have no effect here.
        SwitchToMainScene(true, true, false, false);
    }
}

// The scene's menus wait until the load is on the screen, and then come one a frame, while the
// player reads "DONE!"; whatever wants one sooner makes it at once.
void GameManager::OnFrame() {
    const Handle<LoadingScreenScript> loading = LoadingScreenScript::instance;
    // Without a loading screen there is nothing to wait for beyond the load itself.
    if (LoadManager::IsGameLoaded() && (!loading || loading->ShowsDone())) {
        Later::MakeNext(Self());
    }
}

void GameManager::Init() {
    auto& profile = *PlayerProfileManager::instance;
    // A new player is set up before the steps below, which read the profile.
    if (LoadManager::instance->newGame) {
        InitNewPlayer();
    }
    // Up to level 17 (3 + 15 - 1) the logical level must equal the mission level, so it is set and
    // saved again at each Init.
    if (profile.PlayerMissionLevel() <= LAST_LEVEL_OF_FIRST_COUNTRY) {
        profile.SetLogicalPlayerMissionLevel(profile.PlayerMissionLevel());
    }
    CameraScript::instance->SetCurrentActiveCity(MapManager::CurrentCityInt());
    auto& pve = *PVEFightManager::instance;
    // Past the tutorial, PvE starts no lower than sublevel 5: level 1 with sublevel 3 is raised to
    // 5, while sublevel 7, or any sublevel of level 2, stays.
    if (profile.TutorialFinished() && pve.PveLevel() <= 1 &&
        pve.PveSublevel() < FIRST_PVE_SUBLEVEL_AFTER_TUTORIAL) {
        pve.SetPveSublevel(FIRST_PVE_SUBLEVEL_AFTER_TUTORIAL);
    }
    MoneyManager::instance->RecalculateCPS();
    MoneyManager::instance->AddCash(0);
    StartTimeAway();
}

void GameManager::InitNewPlayer() {
    TimeManager::instance->LoadStartTimestamp(LoadManager::instance->startTimestamp);
    // This needs the start timestamp set above. It is not awaited, so the user id may still be 0
    // while the rest of Init runs.
    ChooseUserId();
    TimeManager::instance->SetAvailableFightCharges(TimeManager::MAX_FIGHT_CHARGES);

    auto& profile = *PlayerProfileManager::instance;
    // A player past the tutorial keeps the icon and MMR they have, even when the load reports a
    // new game.
    if (!profile.TutorialFinished()) {
        const int icons = static_cast<int>(SpriteManager::Get().playerIcons.size());
        profile.SetPlayerIcon(Random::Shared().Int(0, icons));
        profile.SetPlayerMMR(0);
    }
}

Task<> GameManager::ChooseUserId() {
    auto& profile = *PlayerProfileManager::instance;
    const std::int64_t start = TimeManager::instance->StartTimestamp();
    // The id is checked again before each try, so a player who already has one keeps it and the
    // loop ends once one is found.
    for (int attempt = 0; attempt < USER_ID_ATTEMPTS && profile.UserId() == 0; ++attempt) {
        // A start of 5000 with a random offset of 42 gives 500042. The factor spreads players who
        // began in the same millisecond over different ids.
        const std::int64_t candidate =
            start * USER_IDS_PER_MILLISECOND + Random::Shared().Int(0, USER_IDS_PER_MILLISECOND);
        const Task<std::string> holder = RealtimeSaveManager::ReadUserIdHolder(candidate);
        co_await holder.Settled();
        // A failed read says nothing about the holder, so it uses up a try just as a taken id
        // does.
        if (!holder.Failed() && holder.Result().empty()) {
            profile.SetUserId(candidate);
        }
    }
    // When no try has succeeded, the plain start timestamp is taken, so that the player is not
    // left with 0, which stands for no id.
    if (profile.UserId() == 0) {
        profile.SetUserId(start);
    }
}

// Either way this takes the loading bar's last step.
void GameManager::StartTimeAway() {
    if (!PlayerProfileManager::instance->TutorialFinished()) {
        LoadingScreenScript::instance->AddLoadingProgress(1);
        return;
    }
    if (PlayerProfileManager::instance->RandomEventsUnlocked()) {
        RandomEventSystem::instance->Start(LoadManager::instance->randomEventCandidatesSnapshot,
                                           LoadManager::instance->randomEventsSnapshot);
    }
    OfflineCashGenerationManager::CalculateOfflineCashGeneration();
}

void GameManager::SwitchToMainScene(bool mainScene, bool initializing, bool goToCity,
                                    bool goToClubFights) {
    mainCanvas.SetActive(mainScene);
    map.SetActive(mainScene);
    // The fight is shown exactly when the city's canvas and map are hidden.
    FightManager::instance->SetActive(!mainScene);
    AudioController::ChangeMusic(mainScene);
    if (mainScene) {
        FightManager::instance->RefreshScene();
    }
    // At the first start there is no fight to return from.
    if (mainScene && !initializing) {
        ReturnFromFight(goToCity, goToClubFights);
    }
}

void GameManager::ReturnFromFight(bool goToCity, bool goToClubFights) {
    const auto& references = *ReferenceManager::instance;
    // Revenge takes precedence over both flags. The exchange clears it at once, so the next fight
    // returns by its own flags.
    if (std::exchange(retaliating, false)) {
        references.NotificationPanel().SetActive(true);
    } else if (goToClubFights) {
        // The order matters: the clubs screen is opened first, then the fights within it.
        references.ClubsButton().Click();
        references.ClubFightsButton().Click();
    } else if (goToCity) {
        references.CityButton().Click();
        OnCityAfterFight.Raise();
    } else {
        references.FightPanel().SetActive(true);
        // A matchmaking menu that is still open is left in front, without the fight menu.
        if (!references.MatchmakingMenu().IsActive()) {
            references.FightMenu().SetActive(true);
        }
    }
}

REGISTER_COMPONENT(GameManager);

}  // namespace game
