/*
 * Runs the hub screen of the fights. Its buttons are wired once in OnCreated, and each time the
 * screen is enabled a loop starts that redraws it once a second. Charges, torches and rating are
 * read afresh from TimeManager and PlayerProfileManager at each redraw, so no copy here can go
 * stale. UpdateUI can also be called from outside, which the recharge popup does to show a refill
 * at once, and the opponent list shares ShowCharges.
 */
#include "game/fights/hub/fight_menu_script.h"

#include "game/core/audio/audio_controller.h"
#include "game/core/clock/time_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/reference_manager.h"
#include "game/core/text/kmb_helper.h"
#include "game/core/text/strings.h"
#include "game/fights/hub/hub_popups.h"
#include "game/goons/teams/team_manager.h"
#include "game/shell/context/prefabs_ui.h"
#include "game/shell/popups/create_panel.h"

namespace game {

REGISTER_COMPONENT(FightMenuScript);

namespace {

constexpr int SECONDS_IN_A_MINUTE = 60;

}  // namespace

void FightMenuScript::OnCreated() {
    Find<Button>("pvpFightButton").OnClick(this, [this] { PvpFightButtonOnClick(); });
    OnTap("refreshChargesButton", [] { CreatePanel::RechargeFightCharges(); });
    OnTap("earnTorchesButton", [this] { OpenCollectTorchesMenu(); });
    OnTap("teamsButton", [] { TeamManager::instance->Open(); });
    OpensScreen("trophyRoadButton", "TrophyRoadMenu");
    OpensScreen("rankListButton", "RankListMenu");
    OpensScreen("sideHustlesButton", PrefabsUI::GoonSideHustlesMenu);
}

// The fight button is wired apart from this, because its sound depends on whether a charge is
// left.
void FightMenuScript::OnTap(std::string_view button, Action action) {
    Find<Button>(button).OnClick(this, [action = std::move(action)] {
        AudioController::PlaySound(Sound::DefaultClick);
        action();
    });
}

// Each of these screens is made when it is first asked for, and lies over the hub.
void FightMenuScript::OpensScreen(std::string_view button, std::string address) {
    OnTap(button, [this, address] {
        const Object panel = Self().Parent();
        if (!panel.Child(address)) {
            // Naming the new screen after its address is what lets the lookup above find it next
            // time; under another name each tap would make one more copy.
            const Object screen = Object::Instantiate(address, panel);
            screen.SetName(address);
            screen.Find<Button>("closeButton").OnClick(this, [screen] {
                AudioController::PlaySound(Sound::BackClick);
                screen.SetActive(false);
            });
        }
        panel.Child(address).SetActive(true);
    });
}

void FightMenuScript::OnEnabled() {
    Run(KeepUpToDate());
}

// Draws before it waits, so the screen is right as soon as it opens and not a second later.
Task<> FightMenuScript::KeepUpToDate() {
    while (true) {
        UpdateUI();
        co_await Seconds(1);
    }
}

void FightMenuScript::UpdateUI() const {
    UpdateTorchesUI();
    UpdateChargesUI();
}

void FightMenuScript::UpdateTorchesUI() const {
    const auto& clock = *TimeManager::instance;
    torchesPerMinuteText.Set(KMBHelper::Create(clock.TorchesPerMinute(), true) + "/" +
                             Strings::Min());
    torchesPerMinuteCooldownImage.SetValue(clock.torchesPerMinuteCooldownTimer /
                                           TimeManager::TORCH_TIME);
}

void FightMenuScript::UpdateChargesUI() const {
    const auto& clock = *TimeManager::instance;
    const int charges = clock.AvailableFightCharges();
    const bool full = charges == TimeManager::MAX_FIGHT_CHARGES;
    const float partial = clock.chargesCooldownTimer / TimeManager::CHARGE_TIME;

    ShowCharges(availableChargesText, chargesTimerText);
    availableChargesIndicators.Set("charges", charges);
    // The bar counts the charge under way as a fraction: with 9 charges of 10 and the next one
    // half done it stands at (0.5 + 9) / 10 = 0.95.
    chargesCooldownImage.SetValue((partial + charges) / TimeManager::MAX_FIGHT_CHARGES);
    chargeText.Set(full ? Strings::Full() : Strings::Charge());
    mmrText.Set("<sprite=8>" + ToText(PlayerProfileManager::instance->PlayerMMR()));
}

void FightMenuScript::ShowCharges(const Text& count, const Text& timer) {
    const auto& clock = *TimeManager::instance;
    const int charges = clock.AvailableFightCharges();
    // The timer counts up, so what is left is the difference. 125 seconds show as "02:05"; there
    // is no hours part, so 3700 would show as "61:40".
    const int seconds = RoundToInt(TimeManager::CHARGE_TIME - clock.chargesCooldownTimer);
    count.Set(fmt::format("{}/{}", charges, TimeManager::MAX_FIGHT_CHARGES));
    timer.Set(
        fmt::format("{:02}:{:02}", seconds / SECONDS_IN_A_MINUTE, seconds % SECONDS_IN_A_MINUTE));
    timer.SetActive(charges < TimeManager::MAX_FIGHT_CHARGES);
}

void FightMenuScript::PvpFightButtonOnClick() const {
    // Nothing is spent here, only checked; the list merely opens, and the charge goes when an
    // opponent is attacked.
    if (TimeManager::instance->AvailableFightCharges() <= 0) {
        CreatePanel::RechargeFightCharges();
        AudioController::PlaySound(Sound::Error);
        return;
    }
    AudioController::PlaySound(Sound::DefaultClick);
    ReferenceManager::instance->MatchmakingMenu().SetActive(true);
    // The hub hides itself, and the close button of the opponent list brings it back.
    SetActive(false);
}

void FightMenuScript::OpenCollectTorchesMenu() const {
    if (TimeManager::instance->UncollectedTorches() != 0) {
        CreatePanel::CollectTorches();
    } else {
        CreatePanel::OnlyInfoPopup(InfoPopupType::NoTorchesToCollect);
    }
}

}  // namespace game
