/*
 * Gives features the main scene's shared controls and opens screens by clicking the same buttons a
 * player would, so each screen's own click handling runs. Init adds the side buttons once the
 * player's level is known, and BuildingSelected hides and restores them around a building's panel.
 * Both go through AdsButtonsSetActive, which keeps the reward shortcuts hidden during the
 * tutorial.
 */
#include "game/core/scene/reference_manager.h"

#include "game/city/managers/city_man_script.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/game_manager.h"
#include "game/progression/missions/mission_manager.h"
#include "game/shell/context/prefabs_ui.h"
#include "game/shop/offers/special_offers_manager.h"

namespace game {

void ReferenceManager::Init() {
    // Called before the tutorial check on purpose: in the tutorial this hides the shortcuts
    // despite the true.
    AdsButtonsSetActive(true);
    if (!PlayerProfileManager::instance->TutorialFinished()) {
        return;
    }
    CreateSideButton(dailyMissionsButton, PrefabsUI::DailyMissionsButtonPrefab);
    CreateSideButton(mechanicButton, PrefabsUI::MechanicButtonPrefab);
    CreateSideButton(clubChatButton, PrefabsUI::ClubChatButtonPrefab);
    CreateSideButton(managementQualitySlider, PrefabsUI::ManagementQualitySliderPrefab);
}

// First among the safe area's children, so that every menu covers it.
void ReferenceManager::CreateSideButton(Object& piece, std::string_view address) const {
    // A piece that already exists is kept, so another Init makes no second copy.
    if (!piece) {
        piece = Object::Instantiate(address, GameManager::instance->SafeArea());
        piece.SetSiblingIndex(0);
    }
}

void ReferenceManager::OpenSystemMail() const {
    PlayerProfileButton().Click();
    Find<Button>("mailButton").Click();
    Find<Button>("systemMailButton").Click();
}

void ReferenceManager::OpenShopSafes() const {
    ShopButton().Click();
    SafesButton().Click();
}

void ReferenceManager::OpenShopSpecialOffers() const {
    ShopButton().Click();
    SpecialOffersButton().Click();
}

Task<> ReferenceManager::OpenDailyDiamondsAds() {
    OpenShopSpecialOffers();
    // The offers must be loaded and the frame finished before the list is laid out, and laid out
    // before it scrolls, or the position would be reckoned from an unfilled list.
    co_await SpecialOffersManager::instance->Loading().Settled();
    co_await EndOfFrame();
    const auto offers = Find<ScrollView>("specialOffersScrollBar");
    offers.LayOutNow();
    offers.ScrollTo(1);
}

void ReferenceManager::BuildingSelected(bool active) const {
    const bool shown = !active;
    MissionManager::instance->ActivateMissions(shown);
    CityManScript::instance->SetShown(shown);
    AdsButtonsSetActive(shown);
    for (const Object& button : {dailyMissionsButton, mechanicButton, clubChatButton}) {
        // These stay empty until Init has run past the tutorial, and a building can be selected
        // before that.
        if (button) {
            button.SetActive(shown);
        }
    }
    // The meter stays in view, and the panel would cover it where it stands.
    if (managementQualitySlider) {
        // Closing the panel sets an empty object, which takes the meter off the panel again.
        managementQualitySlider.Set("standsOn", active ? Find("SelectedBuildingPanel") : Object());
    }
}

void ReferenceManager::AdsButtonsSetActive(bool active) const {
    Find("RewardShortcuts").SetActive(active && PlayerProfileManager::instance->TutorialFinished());
}

void ReferenceManager::OnDestroyed() {
    // The event is static, so its listeners are told first and then cleared; otherwise they would
    // be called again when the next main scene goes.
    OnDestroyEverything.Raise();
    OnDestroyEverything.Clear();
}

REGISTER_COMPONENT(ReferenceManager);

}  // namespace game
