#include "game/city/buildings/building.h"
#include "game/city/buildings/building_manager.h"
#include "game/city/map/map_manager.h"
#include "game/cloud/gateway/realtime_save_manager.h"
#include "game/cloud/load/load_manager.h"
#include "game/cloud/records/load_records.h"
#include "game/cloud/watchers/game_watchers.h"
#include "game/core/clock/time_manager.h"
#include "game/core/profile/mission_levels.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/game_manager.h"
#include "game/core/scene/reference_manager.h"
#include "game/core/wallet/money_manager.h"
#include "game/fights/pve/pve_fight_manager.h"
#include "game/fights/side_hustles/goon_side_hustles_controller.h"
#include "game/fights/trophy_road/pvp_trophy_rewards_manager.h"
#include "game/goons/mechanic/mechanic.h"
#include "game/goons/model/addressables_manager.h"
#include "game/goons/screens/essence_button.h"
#include "game/goons/screens/star_up_button.h"
#include "game/goons/teams/team_manager.h"
#include "game/progression/missions/mission_manager.h"
#include "game/shop/daily/daily_ads_manager.h"
#include "game/shop/daily/daily_safes_manager.h"
#include "game/shop/monetization/monetization_manager.h"
#include "game/shop/safes/safe_manager.h"

// The order matters: buildings are staffed by goons, goons wear items, and prices depend on the
// profile. It all happens within one frame, so no manager ever runs half loaded. Both ways through
// fill the same 14 marks of the loading bar.

namespace game {
namespace {

using services::Snapshot;

double StartingCash(double firstBuildingPrice) {
    return firstBuildingPrice < 5 ? 9 : 2 * firstBuildingPrice;
}

// This is what funds a new county, whose prices the last one's cash would make a joke of, and a new
// game alike, so that the first cash does not depend on which load came first.
void GiveCashForAFirstBuilding() {
    const BuildingManager& city = *BuildingManager::instance;
    const Handle<Building> cheapest = city.CurrentlyCheapestNotBoughtBuilding();
    if (city.boughtBuildingsSortedByPrice.empty() && cheapest) {
        MoneyManager::instance->SetCash(StartingCash(cheapest->CurrentUpgradePrice()));
    }
}

// Some read their part only once the game has loaded, too late to turn back: the tutorial its place
// and its gifts, the random events their counters. Read here, before anything is handed over, a
// value that cannot be read fails the load and costs nothing. The profile's own such values are
// read with the profile, which a new game takes over too.
void CheckLaterReaders(const Snapshot& savedGame) {
    const Snapshot tutorial = savedGame.Child("tutorial");
    static_cast<void>(tutorial.Child("progress").Int());
    static_cast<void>(tutorial.Child("giftsDue").Int());
    for (const Snapshot& counter : savedGame.Child("randomEventCandidates").Children()) {
        static_cast<void>(counter.Int());
    }
}

}  // namespace

void LoadManager::StartNewGame() {
    RealtimeSaveManager::SaveVireResetDone();
    LoadLoginRewards(true);
    Mechanic::LoadData({});
    StarUpButton::completedTheStarUpTutorial = false;
    EssenceButton::completedTheEssenceTutorial = false;
    PlayerProfileManager::instance->LoadUser(user);
    BuildingManager::instance->LoadCities();
    GiveCashForAFirstBuilding();
    Advance(14);
}

void LoadManager::ResumeSavedGame() {
    CheckLaterReaders(savedGame);
    Advance();
    HandOverCoreState();
    LoadLoginRewards(false);
    HandOverCollection();
    HandOverCity();
    HandOverProgress();
    KeepForLaterReaders();
}

// The profile, the PvE ladder, the clock and the wallet.
void LoadManager::HandOverCoreState() {
    const Handle<PlayerProfileManager> profile = PlayerProfileManager::instance;
    profile->LoadUser(user);

    // A value that cannot be read fails the load: playing on would save a default over it.
    const Snapshot state = savedGame.Child("gameManager");
    const auto clock = FromJson<TimeManagerLoad>(state.RawJson(), BadValue::Throw);
    const auto wallet = FromJson<MoneyManagerLoad>(state.RawJson(), BadValue::Throw);
    // Without a level of its own the player is where the level rules have brought him.
    const int reached =
        LogicalLevelAt(profile->PlayerMissionLevel(), MapManager::TotalCitiesCount());
    profile->LoadLogicalMissionLevel(state.Child("logicalMissionLevel").Int(reached));
    PVEFightManager::instance->LoadData(
        FromJson<PVEFightManagerLoad>(state.RawJson(), BadValue::Throw));
    TimeManager::instance->LoadData(clock);
    MoneyManager::instance->LoadData(wallet);
    Advance();

    profile->LoadPlayerClubJoinRequests(savedGame.Child("playerClubJoinRequests"));
    Advance();
}

// Teams, safes, goons, items and duplicate cards.
void LoadManager::HandOverCollection() {
    TeamManager::instance->LoadData(savedGame.Child("teams"), user.defenseTeam);
    SafeManager::instance->LoadData(savedGame.Child("safes"));
    AddressablesManager::LoadAndInstantiateGoons(savedGame.Child("goons"));
    AddressablesManager::LoadAndInstantiateItems(savedGame.Child("items"));
    Mechanic::LoadData(savedGame.Child("duplicates"));
    StarUpButton::completedTheStarUpTutorial = savedGame.Child("completedTheStarUpTutorial").Bool();
    EssenceButton::completedTheEssenceTutorial =
        savedGame.Child("completedTheEssenceTutorial").Bool();
    Advance(4);
}

// The buildings, and the cash for a first one.
void LoadManager::HandOverCity() {
    Advance(2);
    const Handle<BuildingManager> city = BuildingManager::instance;
    city->LoadCities();
    city->LoadData(savedGame.Child("buildings"));
    GiveCashForAFirstBuilding();
}

// The daily ladders, the trophy road and the missions.
void LoadManager::HandOverProgress() {
    PvpTrophyRewardsManager::instance->LoadClaimed(savedGame.Child("trophyRoadRewardClaimed"));
    DailyAdsManager::instance->LoadData(savedGame.Child("dailyAds"));
    DailySafesManager::instance->LoadData(savedGame.Child("dailySafes"));
    MonetizationManager::instance->LoadData(savedGame.Child("monetizationManager"),
                                            savedGame.Child("purchaseHistory"));
    GoonSideHustlesController::instance->LoadData(savedGame.Child("goonSideHustles"));
    MissionManager::instance->LoadData(savedGame.Child("missions"));
    MissionManager::instance->LoadSafeMissionCounter(savedGame.Child("safeMissionCounter"));
    Advance(4);
}

void LoadManager::KeepForLaterReaders() {
    randomEventCandidatesSnapshot = savedGame.Child("randomEventCandidates");
    randomEventsSnapshot = savedGame.Child("randomEvents");
    tutorialSnapshot = savedGame.Child("tutorial");
    purchasedOffersSnapshot = savedGame.Child("purchasedOffers");
    dailyMissionsSnapshot = savedGame.Child("dailyMissions");
    weeklyMissionsSnapshot = savedGame.Child("weeklyMissions");

    if (savedGame.HasChild("boughtAnIapBefore")) {
        PlayerProfileManager::instance->SetBoughtAnIapBefore();
    }
    hadJoinDiscordDailyMission = savedGame.Child("hadJoinDiscordDailyMission").Bool();
    Advance();
}

void LoadManager::InvokeGameLoaded() {
    RealtimeSaveManager::PlayerPath().Ref().KeepSynced();
    RealtimeSaveManager::ProfilePath().Ref().KeepSynced();
    loadedTheGame = true;

    GameManager::instance->Init();
    SafeManager::instance->Init();
    OnGameLoaded.Raise();
    ReferenceManager::instance->Init();

    // Setting the id again binds the club's listeners.
    const Handle<PlayerProfileManager> profile = PlayerProfileManager::instance;
    profile->SetClubId(profile->ClubId());
    profile->CalculateAndSetPlayerGoonPower();

    GameWatchers::Start();
}

}  // namespace game
