#include "engine/platform/device.h"
#include "game/cloud/gateway/account.h"
#include "game/cloud/gateway/paths.h"
#include "game/cloud/load/app_version.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/notifications/push_notifications.h"
#include "game/core/parameters/global_parameters.h"
#include "services/services.h"

namespace game {
namespace {

using services::Snapshot;

// The length of {"gameManager":{"startTimestamp":1700000000000}}, which every load writes first.
constexpr std::size_t LONGEST_EMPTY_SAVE = 48;

// How a step's trouble is worded, in the log and in the player's toast.
struct Step {
    std::string_view name;
    std::string_view toast;
    std::string_view failure;
};

constexpr Step MAINTENANCE{"Maintenance check", "Timeout at maintenance check (step 1)",
                           "Maintenance check failed."};
constexpr Step VERSION{"Version check", "Timeout at version check (step 2)",
                       "Version check failed."};
constexpr Step START_TIME{"Save timestamp", "Timeout at save timestamp (step 3)", ""};
constexpr Step PARAMETERS{"Global parameters load", "Timeout at global params (step 4)",
                          "Failed to load global parameters."};
constexpr Step SAVED_GAME{"User data load", "Timeout at user data load (step 5)",
                          "Failed to load user data."};
constexpr Step PROFILE{"Player profile load", "Timeout at profile load (step 6)",
                       "Failed to load player profile."};

void ReportTimeout(const Step& step) {
    Log::Error("LoadManager: {} timed out after 15s.", step.name);
    Device::ShowToast(std::string(step.toast));
}

// Nothing when the read fails or is late, which is never to be taken for a value that is missing.
// It is given the load so that it ends with it.
Task<std::optional<Snapshot>> Read(const LoadManager&, Step step, Task<Snapshot> read) {
    if (!co_await FinishesWithin(read, LoadManager::STEP_TIMEOUT)) {
        ReportTimeout(step);
        co_return std::nullopt;
    }
    if (read.Failed()) {
        Log::Error("LoadManager: {} {}", step.failure, read.ErrorMessage());
        co_return std::nullopt;
    }
    co_return read.Result();
}

}  // namespace

void LoadManager::AskForTheChecks() {
    maintenanceRead = RealtimeSaveManager::maintenancePath.Ref().Get();
    versionRead = RealtimeSaveManager::minimumVersionPath.Ref().Get();
}

void LoadManager::AskForTheGame() {
    parametersRead = DatabasePath("GlobalParameters").Ref().Get();
    savedGameRead = RealtimeSaveManager::PlayerPath().Ref().Get();
    profileRead = RealtimeSaveManager::ProfilePath().Ref().Get();
}

Task<LoadManager::Verdict> LoadManager::Connect() {
    services::Analytics().SetCollectionEnabled(true);
    services::CrashReports().SetUncaughtErrorsFatal(true);
    PushNotifications::Init();
    Advance();
    if (!services::Auth().CurrentUser()) {
        Log::Error("LoadManager: No signed-in user was found, returning to login.");
        co_return Verdict::BackToLogin;
    }

    // Accounts and database share one connection, so silence here is the first step's time-out.
    const Task<std::string> token = services::Auth().IdToken(true);
    if (!co_await FinishesWithin(token, STEP_TIMEOUT)) {
        ReportTimeout(MAINTENANCE);
        co_return Verdict::Maintenance;
    }
    if (token.Failed()) {
        Log::Error("LoadManager: Token refresh failed — {}", token.ErrorMessage());
        Device::ShowToast("Token refresh failed: " + token.ErrorMessage());
        co_return Verdict::BackToLogin;
    }

    // A connection that slept through a pause may be dead without knowing it.
    services::Database().GoOffline();
    services::Database().GoOnline();
    services::CrashReports().SetUserId(RealtimeSaveManager::PLAYER_ID);
    Log::Info("LoadManager: Loading player {}", RealtimeSaveManager::PLAYER_ID);
    AskForTheChecks();
    co_return Verdict::GoOn;
}

// Only an explicit "no" lets the game start.
Task<LoadManager::Verdict> LoadManager::CheckMaintenance() {
    const auto flag = co_await Read(*this, MAINTENANCE, maintenanceRead);
    co_return !flag || flag->Bool(true) ? Verdict::Maintenance : Verdict::GoOn;
}

Task<LoadManager::Verdict> LoadManager::CheckVersion() {
    Advance();
    const auto minimum = co_await Read(*this, VERSION, versionRead);
    co_return minimum&& IsOlderVersion(AppVersion(), minimum->Text()) ? Verdict::Update
                                                                      : Verdict::GoOn;
}

// The game's clock is the server's: it is written here and read back with the saved game. The
// same batch takes the town for this device, so the saved game that is read next holds all that
// another device wrote before, and nothing that it sends after is stored.
Task<LoadManager::Verdict> LoadManager::SaveStartTime() {
    Advance(2);
    RealtimeSaveManager::TakeTheTown();
    const DatabasePath path = RealtimeSaveManager::PlayerPath() / "gameManager" / "startTimestamp";
    if (!co_await FinishesWithin(path.Ref().SetServerTimestamp(), STEP_TIMEOUT)) {
        ReportTimeout(START_TIME);
        co_return Verdict::BackToLogin;
    }
    WatchTheTown();
    startRealTime = Time::RealNow();
    AskForTheGame();
    Advance();
    co_return Verdict::GoOn;
}

Task<LoadManager::Verdict> LoadManager::ReadGlobalParameters() {
    const auto parameters = co_await Read(*this, PARAMETERS, parametersRead);
    if (!parameters) {
        throw Error("the global parameters could not be read");
    }
    GlobalParameters::Initialize();
    GlobalParameters::Load(*parameters);
    Advance();
    co_return Verdict::GoOn;
}

Task<LoadManager::Verdict> LoadManager::ReadSavedGame() {
    const auto node = co_await Read(*this, SAVED_GAME, savedGameRead);
    if (!node) {
        co_return Verdict::BackToLogin;
    }
    savedGame = *node;
    startTimestamp = savedGame.Child("gameManager/startTimestamp").Int64();
    newGame = savedGame.RawJson().size() <= LONGEST_EMPTY_SAVE;
    userHadToRestartTheTutorial = savedGame.HasChild("thisHasToBeSaved");
    Advance(2);
    co_return Verdict::GoOn;
}

Task<LoadManager::Verdict> LoadManager::ReadProfile() {
    const auto profile = co_await Read(*this, PROFILE, profileRead);
    if (!profile) {
        co_return Verdict::BackToLogin;
    }
    if (profile->Child("isBanned").Bool()) {
        co_return Verdict::Banned;
    }
    newGame = newGame || !profile->Exists();
    user = User::FromSnapshot(*profile);
    user.missionLevel = std::max(user.missionLevel, 1);
    Advance(2);
    co_return Verdict::GoOn;
}

}  // namespace game
