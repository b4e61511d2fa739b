/*
 * Pays for a move on the map and then shows the popup that welcomes the player to the new place.
 * Payment and any wiping of the old county come before the first co_await; what follows fills the
 * popup and sets its confirm action. Moves within a county end in a spray of particles, while
 * those that leave a county, or the tutorial, end in a reload through the loading screen. Place
 * names are read from MapManager after the move, so they name the destination.
 */
#include "game/progression/map_progress/map_progress_popups.h"

#include "engine/base/scope_exit.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/text/text_tools.h"
#include "game/city/buildings/building_manager.h"
#include "game/city/map/city_buildings_script.h"
#include "game/city/map/map_manager.h"
#include "game/cloud/gateway/account.h"
#include "game/core/clock/time_manager.h"
#include "game/core/content/content.h"
#include "game/core/loading/loading_screen_script.h"
#include "game/core/particles/particle_system_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/text/kmb_helper.h"
#include "game/core/wallet/money_manager.h"
#include "game/fights/pve/pve_fight_manager.h"
#include "game/progression/missions/mission_rewards.h"
#include "game/shell/popups/create_panel.h"

namespace game {
namespace {

constexpr int CITY_DIAMONDS = 10;
constexpr int COUNTY_DIAMONDS = 15;
constexpr int COUNTRY_DIAMONDS = 25;
constexpr int TUTORIAL_CITY_DIAMONDS = 25;

// A leg-up into the first city with a stadium, where prices jump.
constexpr int CASH_BONUS_LEVEL = 5;
constexpr double CASH_BONUS = 12e9;

std::string CurrentCityName() {
    const int slot = CitySlot(MapManager::CurrentCityInt());
    return BuildingManager::instance->cityBuildingScripts.at(slot)->cityName;
}

std::string CurrentCountyName() {
    return MapManager::CurrentCountry().counties.at(MapManager::CurrentCountyInt()).countyName;
}

// The diamonds and the safe are separate parts for GiveEach, so that an error from the news of one
// does not keep back the other.
void Pay(int diamonds, MissionRewardType safe) {
    const std::function<void()> parts[] = {
        [diamonds] { MoneyManager::instance->AddDiamonds(diamonds); },
        [safe] {
            AddReward({safe, 1});
        },
    };
    GiveEach(parts);
}

void SendMoveAnalytics(std::string_view eventName, std::string_view placeName) {
    AnalyticsManager::SendGoogleAnalytics(
        eventName, {{"cityName", placeName},
                    {"torchesPerMinute", ToInt(TimeManager::instance->TorchesPerMinute())},
                    {"pveLevel", PVEFightManager::instance->PveLevel()},
                    {"pveSubLevel", PVEFightManager::instance->PveSublevel()}});
}

// The name goes into the preferences because it has to outlast the reload that follows the popup.
void NameCountyOnNextLoad() {
    Preferences::SetText(LoadingScreenScript::COUNTY_NAME_PREFERENCE, CurrentCountyName());
}

// The strings are taken by value because placeName is used after the wait for the popup, when a
// caller's temporary might be gone. The popup's first text must be the place and its second the
// amount: 10 diamonds read X10.
Task<PopUp> Welcome(std::string address, std::string placeName, int diamonds) {
    const PopUp popup = co_await CreatePanel::Open(address);
    popup->Texts()[0].Set(ToUpper(placeName));
    popup->Texts()[1].Set(fmt::format("X{}", diamonds));
    co_return popup;
}

void Spray(const PopUp& popup, ParticleEffect effect,
           int amount = ParticleSystemManager::MAX_PARTICLES) {
    ParticleSystemManager::instance->InstantiateParticles(effect, popup->confirmButton, amount);
}

void Reload() {
    Scenes::Load("LoadingScreen");
}

// The county is left behind however the news of what it pays ends, so that an error there does not
// carry its cash, businesses and missions into the next one.
void LeaveTheCounty() {
    NameCountyOnNextLoad();
    RealtimeSaveManager::CountyFinished();
}

}  // namespace

Task<> CreatePanel::NextCity() {
    // Read once before anything is paid, so that the payment and the popup's cash row agree even
    // if the level changes during the wait.
    const bool paysCash = PlayerProfileManager::instance->PlayerMissionLevel() == CASH_BONUS_LEVEL;
    std::vector<std::function<void()>> parts{
        [] { Pay(CITY_DIAMONDS, MissionRewardType::SilverSafe); }};
    if (paysCash) {
        parts.emplace_back([] { MoneyManager::instance->AddCash(CASH_BONUS); });
    }
    GiveEach(parts);
    SendMoveAnalytics("nextCity", CurrentCityName());

    const PopUp popup = co_await Welcome("UI_PU_I_NextCity", CurrentCityName(), CITY_DIAMONDS);
    popup->Texts()[2].Set("X" + KMBHelper::Create(CASH_BONUS, true));
    popup->Self().Find("cashRow").SetActive(paysCash);
    popup->CloseOnConfirm([popup] {
        Spray(popup, ParticleEffect::Diamonds);
        Spray(popup, ParticleEffect::SilverSafe, 1);
        Spray(popup, ParticleEffect::Cash);
    });
}

Task<> CreatePanel::NewTutorialCity() {
    MoneyManager::instance->AddDiamonds(TUTORIAL_CITY_DIAMONDS);
    const PopUp popup =
        co_await Welcome("UI_PU_I_NewTutorialCity", CurrentCityName(), TUTORIAL_CITY_DIAMONDS);
    popup->CloseOnConfirm([popup] { Spray(popup, ParticleEffect::Diamonds); });
}

Task<> CreatePanel::NextCounty() {
    {
        // Declared first in its own block, so the county is wiped after the payment and the
        // analytics, which still read the old county's torches, and yet before the co_await below.
        // Were the guard to live to the end of the function, the wipe would wait for the popup.
        const ScopeExit left(LeaveTheCounty);
        Pay(COUNTY_DIAMONDS, MissionRewardType::GoldSafe);
        SendMoveAnalytics("nextCounty", CurrentCountyName());
    }

    const PopUp popup =
        co_await Welcome("UI_PU_I_NextCounty", CurrentCountyName(), COUNTY_DIAMONDS);
    // Only the reload hangs on the confirmation; the payment and the wipe are already done.
    popup->CloseOnConfirm(Reload);
}

Task<> CreatePanel::NextCountry() {
    {
        const ScopeExit left(LeaveTheCounty);
        // Pay is a single part here and splits itself again, so the diamonds, the safe and the
        // consumable are three separate gifts.
        const std::function<void()> parts[] = {
            [] { Pay(COUNTRY_DIAMONDS, MissionRewardType::DiamondSafe); },
            [] { MoneyManager::instance->AddConsumable(ConsumableType::Goonabolic, 1); },
        };
        GiveEach(parts);
    }

    const PopUp popup = co_await Welcome(
        "UI_PU_I_NextCountry", MapManager::CurrentCountry().countryName, COUNTRY_DIAMONDS);
    popup->CloseOnConfirm(Reload);
}

// It pays nothing, because nothing of the tutorial's game is kept.
Task<> CreatePanel::NewCountyTutorialFinished() {
    NameCountyOnNextLoad();
    RealtimeSaveManager::TutorialFinished();

    const PopUp popup =
        co_await Welcome("UI_PU_I_TutorialCountyFinished", CurrentCountyName(), COUNTY_DIAMONDS);
    popup->CloseOnConfirm(Reload);
}

}  // namespace game
