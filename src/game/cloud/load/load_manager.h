#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/cloud/records/login_reward.h"
#include "game/cloud/records/user.h"
#include "game/prelude.h"
#include "services/database/snapshot.h"

namespace game {

// Brings the game up: opens the main and fight scenes under the loading screen, reads the saved
// game and hands every manager its part. It stays for the whole session, and starts a fresh load
// when the app comes back from the background.
class LoadManager : public Component {
public:
    static inline Handle<LoadManager> instance;

    // How long any one request of the load may take, in seconds.
    static constexpr float STEP_TIMEOUT = 15;

    using Component::Component;

    // Whether there is a load, and it has finished.
    static bool IsGameLoaded() { return instance && instance->loadedTheGame; }

    // Runs `action` when the load has finished, or at once if it has.
    static void WhenLoaded(const Lifetime* owner, Action action);

    // Fills `loginRewards` with the fortnight that starts with the player's current week. Sets
    // `loadedLoginRewards` however it ends.
    Task<> LoadLoginRewards(bool newProfile);

    // Milliseconds spent in the background while an advert or the store's sheet was up, which
    // neither saved nor loaded again; the next load pays them.
    std::int64_t UnpaidAbsence() const { return unpaidAbsence; }

    // Whether the player has ever opened the invitation to the chat server.
    static bool HadJoinDiscordDailyMission() { return hadJoinDiscordDailyMission; }
    static void SetHadJoinDiscordDailyMission(bool had);

    // Raised once, when every manager has its data. `loadedTheGame` is set before it.
    Event<> OnGameLoaded;
    bool loadedTheGame = false;

    // Nothing was saved, so the managers keep their defaults.
    bool newGame = false;
    bool userHadToRestartTheTutorial = false;
    std::int64_t startTimestamp = 0;  // Server time of this load, in milliseconds.
    double startRealTime = 0;         // Time::RealNow() when the server gave that time.
    User user;

    bool loadedLoginRewards = false;
    std::vector<LoginReward> loginRewards;

    // Parts of the saved game, for those who read them after the load. In a new game none exists.
    services::Snapshot tutorialSnapshot;
    services::Snapshot randomEventCandidatesSnapshot;
    services::Snapshot randomEventsSnapshot;
    services::Snapshot purchasedOffersSnapshot;
    services::Snapshot dailyMissionsSnapshot;
    services::Snapshot weeklyMissionsSnapshot;

private:
    // How a step of the load ends.
    enum class Verdict { GoOn, Maintenance, Update, Banned, BackToLogin };

    void OnStart() override;
    void OnPauseChanged(bool paused);
    void CountUnpaidAbsence(bool paused);
    Task<> LoadTheScenes();
    Task<> LoadTheGame();
    Task<> WaitForInstance();
    void Stop(Verdict verdict);
    // From the moment that this load has taken the town, another that takes it stops this one.
    void WatchTheTown();
    void LoseTheTown();
    // The town was let go elsewhere, as the account was deleted there.
    void LoseTheAccount();
    // Behind either popup, the game sends nothing and takes nothing by itself.
    void StopActing();
    static void Advance(int marks = 1);

    // load_steps.cpp: what is asked of the backend, in this order. The reads go in two groups, each
    // sent at once, as every round trip costs a frame or more; the saved game is read only after
    // the start time has been written into it.
    void AskForTheChecks();
    void AskForTheGame();
    Task<Verdict> Connect();
    Task<Verdict> CheckMaintenance();
    Task<Verdict> CheckVersion();
    Task<Verdict> SaveStartTime();
    Task<Verdict> ReadGlobalParameters();
    Task<Verdict> ReadSavedGame();
    Task<Verdict> ReadProfile();

    // load_hand_off.cpp: who gets what.
    void StartNewGame();
    void ResumeSavedGame();
    void HandOverCoreState();
    void HandOverCollection();
    void HandOverCity();
    void HandOverProgress();
    void KeepForLaterReaders();
    void InvokeGameLoaded();

    static inline bool hadJoinDiscordDailyMission = false;
    static inline const FreshStart freshStart{[] { hadJoinDiscordDailyMission = false; }};

    Task<services::Snapshot> maintenanceRead;
    Task<services::Snapshot> versionRead;
    Task<services::Snapshot> parametersRead;
    Task<services::Snapshot> savedGameRead;
    Task<services::Snapshot> profileRead;
    services::Snapshot savedGame;
    bool lostTheTown = false;
    bool sawTheHolder = false;
    bool lostTheAccount = false;
    std::int64_t unpaidAbsence = 0;
    std::optional<std::int64_t> unpaidSince;  // When the app went away, by the game's clock.
    Object updatePopUp = Find("updatePopUp");
    Object maintenancePopUp = Find("maintenancePopUp");
    Object bannedPopup = Find("bannedPopup");
    Object townTakenPopUp = Find("townTakenPopUp");
    Object accountGonePopUp = Find("accountGonePopUp");
};

}  // namespace game
