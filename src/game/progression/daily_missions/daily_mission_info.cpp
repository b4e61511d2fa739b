/*
 * Opens the popup that explains one mission and decides what its confirm button does. A mission
 * that offers guidance sends its type to TakeMeThere, which turns it into a chain of buttons for
 * the highlighter. Building levels are the exception: they go through the guide of the ordinary
 * missions instead of a chain from here.
 */
#include "game/progression/daily_missions/daily_mission_info.h"

#include "game/core/scene/reference_manager.h"
#include "game/core/text/strings.h"
#include "game/core/utilities/in_game_highlight.h"
#include "game/goons/screens/item_screen_script.h"
#include "game/progression/daily_missions/daily_missions_menu.h"
#include "game/progression/missions/take_me_there.h"
#include "game/shell/popups/create_panel.h"

namespace game {
namespace {

// The buttons to press, in order. Types that are done all over the game have none.
std::deque<Object> WayTo(DailyMissionType type) {
    const auto& scene = *ReferenceManager::instance;
    using enum DailyMissionType;
    switch (type) {
        case WatchFreeSafeAds:
            return {scene.ShopButton(), scene.SafesButton()};
        case CollectDailyLoginReward:
            return {scene.PlayerProfileButton(), scene.DailyLoginButton()};
        case WatchFreeDiamondsAds:
            return {scene.ShopButton(), scene.SpecialOffersButton()};
        case MakeAnAttackTeam:
            return {scene.FightButton(), scene.TeamsButton(), scene.FirstAttackTeamButton()};
        case JoinClub:
            return {scene.ClubsButton()};
        case SellCards:
            return {scene.CityButton(), scene.mechanicButton, scene.mechanicSellCardsButton};
        case MeldCards:
            return {scene.CityButton(), scene.mechanicButton};
        case LevelUpAnyGoon:
            return {scene.GoonsButton(), scene.GoonsCategory(), scene.UpgradeGoonButton()};
        case LevelUpAnyItem:
            return {scene.GoonsButton(), scene.GearButton(), scene.GoonsCategory(),
                    ItemScreenScript::instance->upgradeButton};
        case WinFightsPveOrPvp:
            return {scene.FightButton(), scene.PveFightButton()};
        // Five types end here, such as SpendDiamonds and FinishMissions, and so would
        // LevelUpAnyBuilding, which TakeMeThere handles before asking. The hasTakeMeThere flag
        // comes from the mission data, so it has to agree with this switch.
        default:
            return {};
    }
}

void TakeMeThere(DailyMissionType type) {
    if (type == DailyMissionType::LevelUpAnyBuilding) {
        DailyMissionsMenu::instance->SetActive(false);
        // The argument's type picks the overload for ordinary missions, so this is not a
        // recursion.
        TakeMeThere(MissionType::TotalBuildingLevel);
    } else {
        InGameHighlight::Create(WayTo(type));
    }
}

}  // namespace

// The mission is taken by value because the coroutine waits for the popup to open, and the
// caller's row may show another mission by then.
Task<> CreatePanel::DailyMissionInfo(DailyMission mission) {
    const PopUp popup = co_await Open("UI_PU_I_DailyMissionInfo");
    popup->Self().Set("picture", mission.Icon());
    popup->Self().Set("text", mission.missionInfo);
    popup->CloseOnBack();
    if (mission.hasTakeMeThere) {
        popup->confirmButton.SetText(Strings::TakeMeThere());
        // Copies the type alone, since the press comes after this coroutine has run through and
        // its parameter may be gone.
        popup->CloseOnConfirm([type = mission.missionType] { TakeMeThere(type); });
    } else {
        popup->CloseOnConfirm();
    }
}

}  // namespace game
