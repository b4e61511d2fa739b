/*
 * Connects the fight's director with what is on the screen. SetUser fills the headers, and for the
 * opponent it also has the defending team created and handed to the director. The director then
 * calls back to refresh health, switch the controls and, at the end, book the result and open the
 * end screen. Popups share one overlay, blur, which is emptied when they close. RefreshScene puts
 * everything back for another fight.
 */
#include "game/fights/screen/fight_ui_manager.h"

#include "game/core/content/content.h"
#include "game/core/text/strings.h"
#include "game/fights/director/enemy_goons_creator.h"
#include "game/fights/director/fight_manager.h"
#include "game/fights/end_screen/end_screen.h"
#include "game/fights/end_screen/fight_booking.h"
#include "game/fights/field/fight_camera.h"
#include "game/fights/pve/pve_fight_manager.h"
#include "game/fights/screen/fight_speed_script.h"
#include "game/fights/team_picking/fight_select_goons_for_team_script.h"
#include "game/fights/team_picking/start_fight_button.h"
#include "game/goons/model/goon_script.h"
#include "game/shell/popups/blur_script.h"
#include "game/shell/popups/close_pop_up_button_script.h"
#include "game/shell/popups/create_panel.h"

namespace game {
namespace {

constexpr const char* STADIUM_TEAM_NAME = "ZUD URERORIZ";

// A computer has no name of its own. The ladder counts from 0 and the label from 1, so level 2 and
// sublevel 0 are shown as 3/1.
std::string NameOfTheComputer(const User& opponent) {
    if (opponent.country == STADIUM_MARKER) {
        return STADIUM_TEAM_NAME;
    }
    const auto& ladder = *PVEFightManager::instance;
    return fmt::format("{} {}/{}", Strings::Level(), ladder.PveLevel() + 1,
                       ladder.PveSublevel() + 1);
}

float PowerOf(const LineUp& goons) {
    float power = 0;
    for (const Handle<GoonScript>& goon : goons) {
        // A slot without a goon adds nothing.
        power += goon ? static_cast<float>(goon->Power()) : 0;
    }
    return power;
}

}  // namespace

void FightUIManager::OnCreated() {
    Find<Button>("cameraButton").OnClick(this, [] { FightCamera::instance->ChangeCameraAngle(); });
    Find<Button>("skipButton").OnClick(this, [] { FightManager::instance->SkipFight(); });
    Find<Button>("statsButton").OnClick(this, [this] { OpenStatsPanel(); });
}

// The opponent's header must be filled before SetUpDefenders runs, as that reads the opponent back
// from it.
void FightUIManager::SetUser(User user, int player, int pveLevel) {
    usersUIs.at(player)->SetUser(std::move(user));
    if (player == 0) {
        bottomUI.RequireComponent<FightSelectGoonsForTeamScript>()->ShowFirstAttackTeam();
    } else {
        Run(SetUpDefenders(pveLevel));
    }
}

Task<> FightUIManager::SetUpDefenders(int pveLevel) {
    const LineUp goons = co_await EnemyGoonsCreator::instance->CreateGoons(Opponent(), pveLevel);
    // The first goon lends the computer its picture, so without one in that slot the header stays
    // as SetUser left it.
    if (IsComputer(Opponent()) && goons.front()) {
        usersUIs[1]->Introduce(NameOfTheComputer(Opponent()), goons.front()->sprite,
                               PowerOf(goons));
    }
    FightManager::instance->SetDefendGoonScripts(goons);
}

void FightUIManager::UpdateFightUI() {
    const FightManager& director = *FightManager::instance;
    // The indicator and the home button take turns: the button appears only once the defenders are
    // ready.
    loadingIndicator.SetActive(!director.DefendersInitialized());
    homeButton.SetActive(director.DefendersInitialized());
    bottomUI.GetComponentInChildren<StartFightButton>()->UpdateButtonColor(
        CountGoons(director.Goons(true)) > 0);
    // The maximum comes first, because UpdateHealthUIs draws the current health against it.
    for (const Handle<UserUIScript>& header : usersUIs) {
        header->UpdateMaxHealth();
    }
    UpdateHealthUIs();
}

void FightUIManager::HideTeamPicking() const {
    bottomUI.SetActive(false);
}

void FightUIManager::FightStarted() const {
    fightControls.SetActive(true);
}

void FightUIManager::UpdateHealthUIs() const {
    for (const Handle<UserUIScript>& header : usersUIs) {
        header->UpdateHealthUI();
    }
}

void FightUIManager::ShowSkipOverlay() const {
    skipFightOverlay.SetActive(true);
}

// The end screen opens with what was booked, also when the news of a step of the booking fails.
void FightUIManager::SetWinScreenActive(FightResult fightResult) {
    FightReport report;
    // The first part fills the report and the second shows it, so their order matters. Both hold
    // references to this local variable and must have run before the function returns.
    const std::function<void()> parts[] = {
        [this, &report, fightResult] {
            BookFight(report, fightResult, FinishedFight::Of(*FightManager::instance), Opponent(),
                      fightNotification);
        },
        [this, &report] {
            ClosePopups();
            hud.SetActive(false);
            endScreen.RequireComponent<ClosePopUpButtonScript>()->Open();
            endScreen.GetComponentInChildren<EndScreen>()->Show(report, *usersUIs[0], *usersUIs[1]);
        },
    };
    GiveEach(parts);
}

void FightUIManager::RefreshScene() {
    // Forgotten here so that the next fight does not count as revenge for the same attack.
    fightNotification.reset();
    ClosePopups();
    endScreen.RequireComponent<ClosePopUpButtonScript>()->InstantClose();
    hud.SetActive(true);
    // Undoes HideTeamPicking, so that a team can be picked again.
    bottomUI.SetActive(true);
    fightControls.SetActive(false);
    skipFightOverlay.SetActive(false);
    fightControls.GetComponentInChildren<FightSpeedScript>()->SelectDefault();
}

Task<PopUp> FightUIManager::OpenPopup(InfoPopupType infoPopupType) {
    const PopUp popup = co_await CreatePanel::OnlyInfoPopup(infoPopupType, blur, true);
    // The overlay opens only when the popup is ready, so it is not shown empty during the wait.
    blur.RequireComponent<BlurScript>()->Open();
    co_return popup;
}

void FightUIManager::OpenStatsPanel() const {
    const Object panel = Object::Instantiate("StatsInfoFightGoonsPanel", blur);
    panel.RequireComponent<PopUpPanelScript>()->CloseOnBack();
    blur.RequireComponent<BlurScript>()->Open();
}

// Releases whatever was opened on the overlay, the stats panel included, before hiding it.
void FightUIManager::ClosePopups() const {
    blur.ReleaseChildren();
    blur.SetActive(false);
}

REGISTER_COMPONENT(FightUIManager);

}  // namespace game
