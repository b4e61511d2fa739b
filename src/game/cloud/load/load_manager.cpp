#include "game/cloud/load/load_manager.h"

#include "engine/scene/app.h"
#include "engine/scene/scenes.h"
#include "game/cloud/gateway/realtime_save_manager.h"
#include "game/cloud/gateway/write_fence.h"
#include "game/cloud/offline/offline_cash_generation_manager.h"
#include "game/cloud/sign_in/firebase_auth_manager.h"
#include "game/core/clock/time_manager.h"
#include "game/core/loading/loading_screen_script.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/game_manager.h"
#include "game/fights/director/fight_manager.h"
#include "game/goons/mechanic/mechanic.h"
#include "game/goons/model/addressables_manager.h"
#include "game/shop/adverts/ads_manager.h"
#include "game/shop/store/iap_shop.h"
#include "services/services.h"

namespace game {

REGISTER_COMPONENT(LoadManager);

void LoadManager::OnStart() {
    App::onPauseChanged.Add(this, [this](bool paused) { OnPauseChanged(paused); });
    maintenancePopUp.Find<Button>("retryButton").OnClick(this, [] { Scenes::Load("LoginScene"); });
    bannedPopup.Find<Button>("quitButton").OnClick(this, App::Quit);
    townTakenPopUp.Find<Button>("playHereButton").OnClick(this, [] {
        Scenes::Load("LoadingScreen");
    });
    accountGonePopUp.Find<Button>("toSignInButton").OnClick(this, [] {
        Scenes::Load("LoginScene");
    });

    // Managers come up with default values, which must not be saved over the player's own.
    WriteFence::LowerAll();
    WriteFence::Raise(RealtimeSaveManager::PlayerPath());
    WriteFence::Raise(RealtimeSaveManager::ProfilePath());
    OfflineCashGenerationManager::Reset();
    AddressablesManager::ResetValues();
    Mechanic::ResetValues();
    hadJoinDiscordDailyMission = false;

    LoadTheScenes();
    LoadTheGame();
}

// Time away is only ever counted by a load, so coming back means loading again.
void LoadManager::WhenLoaded(const Lifetime* owner, Action action) {
    if (IsGameLoaded()) {
        action();
    } else if (instance) {
        instance->OnGameLoaded.Add(owner, std::move(action));
    }
}

// A device that has lost its town stays on the bench until the player takes it back.
void LoadManager::OnPauseChanged(bool paused) {
    if (lostTheTown || lostTheAccount || !loadedTheGame ||
        !PlayerProfileManager::instance->TutorialFinished()) {
        return;
    }
    if (AdsManager::instance->AdBeingShown() || IAPShop::instance->IapInProgress()) {
        CountUnpaidAbsence(paused);
        return;
    }
    // The reload of the resume would take away the end of a fight that is decided.
    if (FightManager::instance) {
        FightManager::instance->SettleNow();
    }
    if (paused) {
        RealtimeSaveManager::SavePlayer();
    } else {
        Scenes::Load("LoadingScreen");
    }
}

// The saves that follow keep this time behind the quit time, so that it is paid as any other time
// away is: by the next load, which starts with nothing owed.
void LoadManager::CountUnpaidAbsence(bool paused) {
    const std::int64_t now = TimeManager::instance->CurrentTimestamp();
    if (paused) {
        unpaidSince = now;
    } else if (unpaidSince) {
        unpaidAbsence += now - *std::exchange(unpaidSince, std::nullopt);
    }
}

Task<> LoadManager::LoadTheScenes() {
    co_await Scenes::Add("FightScene");
    Advance();
    co_await Scenes::Add("SceneMain");
    Advance();
}

Task<> LoadManager::LoadTheGame() {
    const auto steps = {
        &LoadManager::Connect,
        &LoadManager::CheckMaintenance,
        &LoadManager::CheckVersion,
        &LoadManager::SaveStartTime,
        &LoadManager::ReadGlobalParameters,
        &LoadManager::ReadSavedGame,
        &LoadManager::ReadProfile,
    };
    try {
        for (const auto step : steps) {
            if (const Verdict verdict = co_await (this->*step)(); verdict != Verdict::GoOn) {
                Stop(verdict);
                co_return;
            }
        }
        co_await WaitForInstance();
        if (!lostTheTown) {
            WriteFence::LowerAll();
        }
        newGame ? StartNewGame() : ResumeSavedGame();
        InvokeGameLoaded();
    } catch (const std::exception& error) {
        Log::Error("LoadManager: LoadTheGame failed — {}", error.what());
        services::CrashReports().Report("LoadTheGame failed", error.what());
        Stop(Verdict::BackToLogin);
    }
}

void LoadManager::Stop(Verdict verdict) {
    maintenancePopUp.SetActive(verdict == Verdict::Maintenance);
    updatePopUp.SetActive(verdict == Verdict::Update);
    bannedPopup.SetActive(verdict == Verdict::Banned);
    if (verdict == Verdict::BackToLogin) {
        FirebaseAuthManager::returnedFromLoadFailure = true;
        Scenes::Load("LoginScene");
    }
}

void LoadManager::WatchTheTown() {
    (RealtimeSaveManager::townHoldersPath / RealtimeSaveManager::PLAYER_ID)
        .Ref()
        .OnValue(this, [this](const services::Snapshot& holder) {
            if (holder.Exists() && holder.Text() != services::Database().ClientName()) {
                LoseTheTown();
            } else if (!holder.Exists() && sawTheHolder &&
                       !RealtimeSaveManager::IsDeletingAccount()) {
                LoseTheAccount();
            }
            sawTheHolder = sawTheHolder || holder.Exists();
        });
}

// Only the deletion of the account lets a town go, last of all that it removes. Nothing more is
// sent in the player's name from here: signed out, the device goes back to the sign-in screen,
// where the player may start afresh.
void LoadManager::LoseTheAccount() {
    if (std::exchange(lostTheAccount, true)) {
        return;
    }
    Log::Warning("LoadManager: The account was deleted on another device.");
    StopActing();
    FirebaseAuthManager::OnSignOut();
    townTakenPopUp.SetActive(false);
    accountGonePopUp.SetActive(true);
}

void LoadManager::LoseTheTown() {
    if (lostTheAccount || std::exchange(lostTheTown, true)) {
        return;
    }
    Log::Warning("LoadManager: The town was opened on another device.");
    StopActing();
    townTakenPopUp.SetActive(true);
}

// What the game holds from now on may be older than what is stored, so the whole game stops behind
// the popup: it sends nothing more, anywhere, its clock stands still, and what reaches the account
// waits for the device that holds the town. Only a new load takes it back.
void LoadManager::StopActing() {
    WriteFence::RaiseEverywhere();
    Time::SetScale(0);
    // It would pay into a game that stores nothing.
    if (AdsManager::instance) {
        AdsManager::instance->StopShowing();
    }
}

void LoadManager::Advance(int marks) {
    LoadingScreenScript::instance->AddLoadingProgress(marks);
}

// The managers all come with the main scene, so its root stands for them. This counts looks rather
// than time, so that slow frames do not use up the wait.
Task<> LoadManager::WaitForInstance() {
    constexpr float SECONDS_BETWEEN_LOOKS = 0.05f;
    constexpr int MAX_LOOKS = 601;
    for (int looks = 0; !GameManager::instance; ++looks) {
        if (looks == MAX_LOOKS) {
            throw Error("WaitForInstance: GameManager did not initialize within 30s");
        }
        co_await RealSeconds(SECONDS_BETWEEN_LOOKS);
    }
}

Task<> LoadManager::LoadLoginRewards(bool newProfile) {
    constexpr int DAYS_IN_A_WEEK = 7;
    const int loginDay = newProfile ? 0 : TimeManager::instance->LoginDay();
    const int firstDay = loginDay / DAYS_IN_A_WEEK * DAYS_IN_A_WEEK;

    loginRewards.clear();
    std::vector<Task<services::Snapshot>> reads;
    for (int day = firstDay; day < firstDay + 2 * DAYS_IN_A_WEEK; ++day) {
        reads.push_back((DatabasePath("LoginRewards") / day).Ref().Get());
    }

    try {
        if (co_await FinishesWithin(WhenAll({reads.begin(), reads.end()}), STEP_TIMEOUT)) {
            loginRewards.clear();
            for (const auto& read : reads) {
                if (const services::Snapshot day = read.Result(); day.Exists()) {
                    loginRewards.push_back(FromJson<LoginReward>(day.RawJson()));
                }
            }
        } else {
            Log::Error("LoadManager: LoginRewards load timed out after 15s.");
        }
    } catch (const std::exception& error) {
        Log::Error("LoadManager: LoadLoginRewards failed — {}", error.what());
    }
    loadedLoginRewards = true;
}

void LoadManager::SetHadJoinDiscordDailyMission(bool had) {
    if (std::exchange(hadJoinDiscordDailyMission, had) != had && IsGameLoaded()) {
        RealtimeSaveManager::SaveHadJoinDiscordDailyMission(had);
    }
}

}  // namespace game
