#pragma once

#include "game/prelude.h"

namespace game {

// The buttons and panels of the main scene that features share, and the pieces that are made only
// once the player's level is known. Each is found by its name, which must be unique in the scene.
class ReferenceManager : public Component {
public:
    static inline Handle<ReferenceManager> instance;

    using Component::Component;

    // Called by the load, after OnGameLoaded.
    void Init();

    // Shortcuts that press their way to a screen.
    void OpenSystemMail() const;
    void OpenShopSafes() const;
    void OpenShopSpecialOffers() const;
    Task<> OpenDailyDiamondsAds();

    // Clears the city's side buttons away while a building's panel is open.
    void BuildingSelected(bool active) const;
    void AdsButtonsSetActive(bool active) const;

    // The bottom bar.
    Button CityButton() const { return Find<Button>("CityButton"); }
    Button ShopButton() const { return Find<Button>("ShopButton"); }
    Button FightButton() const { return Find<Button>("FightsButton"); }
    Button GoonsButton() const { return Find<Button>("GoonsButton"); }
    Button ClubsButton() const { return Find<Button>("ClubsButton"); }

    // The profile.
    Button PlayerProfileButton() const { return Find<Button>("playerProfileButton"); }
    Button DailyLoginButton() const { return Find<Button>("dailyLoginButton"); }
    Object NotificationPanel() const { return Find("notificationPanel"); }

    // The shop.
    Button SafesButton() const { return Find<Button>("safesButton"); }
    Button SpecialOffersButton() const { return Find<Button>("specialOffersButton"); }
    Object SafesCategory() const { return Find("safesCategory"); }

    // Goons.
    Button GearButton() const { return Find<Button>("gearButton"); }
    Button UpgradeGoonButton() const { return Find<Button>("upgradeGoonButton"); }
    Object GoonsCategory() const { return Find("goonsCategory"); }

    // The city.
    Button CollectAllCashButton() const { return Find<Button>("collectAllCashButton"); }
    Button BuyBuildingButton() const { return Find<Button>("buyBuildingButton"); }

    // Fights and teams.
    Button PveFightButton() const { return Find<Button>("pveFightButton"); }
    Button PvpFightButton() const { return Find<Button>("pvpFightButton"); }
    Button EarnTorchesButton() const { return Find<Button>("earnTorchesButton"); }
    Button ClubFightsButton() const { return Find<Button>("clubFightsButton"); }
    Button TeamsButton() const { return Find<Button>("teamsButton"); }
    Button DefenseTeamButton() const { return Find<Button>("defenseTeamButton"); }
    Button FirstAttackTeamButton() const { return Find<Button>("firstAttackTeamButton"); }
    Object FightPanel() const { return Find("fightPanel"); }
    Object FightMenu() const { return Find("fightMenu"); }
    Object MatchmakingMenu() const { return Find("matchmakingMenu"); }

    // Parents of the menus that are made when they are opened.
    Object PoliceHolder() const { return Find("policeHolder"); }
    Object ClubChatHolder() const { return Find("clubChatHolder"); }
    Object MechanicHolder() const { return Find("mechanicHolder"); }
    Object DailyMissionsHolder() const { return Find("dailyMissionsHolder"); }

    // Empty until the tutorial is over.
    Object dailyMissionsButton;
    Object mechanicButton;
    Object clubChatButton;
    Object managementQualitySlider;

    Button mechanicSellCardsButton;  // Only while the mechanic's menu is open.

    // Raised once, as the main scene goes.
    static inline Event<> OnDestroyEverything;

private:
    void OnDestroyed() override;

    void CreateSideButton(Object& piece, std::string_view address) const;
};

}  // namespace game
