/*
 * Drives the club-fight screen, where one of four submenus is up at a time: loading, error,
 * stadium or bracket. Showing the screen starts with what the controller holds, while a fresh load
 * checks the pairing. After that the controller's events and the clock's ticks redraw it, with the
 * whole state read anew from the controller instead of being kept here. The exception is the
 * points won, which are gathered until the screen is back to show them.
 */
#include "game/clubs/fights/club_fights_menu.h"

#include "game/clubs/fights/club_fights_controller.h"
#include "game/clubs/views/your_club.h"
#include "game/core/clock/time_manager.h"
#include "game/core/particles/particle_system_manager.h"
#include "game/core/text/strings.h"
#include "game/core/wallet/money_manager.h"
#include "game/shell/popups/create_panel.h"

namespace game {
namespace {

using LoadOutcome = ClubFightsController::LoadOutcome;

ClubFightsController& Controller() {
    return *ClubFightsController::instance;
}

std::string_view WhyThereIsNoFight(LoadOutcome outcome) {
    switch (outcome) {
        case LoadOutcome::TooFewMembers:
            return "ONLY CLUBS WITH 10 OR MORE MEMBERS CAN PARTICIPATE IN CLUB FIGHTS";
        case LoadOutcome::NotPaired:
            return "YOUR CLUB HAS NO RIVAL YET\nCLUBS ARE PAIRED EVERY 48 HOURS";
        // Stands for Failed; the caller doesn't ask about Ready.
        default:
            return "LOADING FAILED\nPLEASE TRY AGAIN LATER";
    }
}

std::string Outcome(const ClubFight& fight) {
    // The draw is sorted out first, because the yes or no below has words for a win and a loss
    // alone.
    if (fight.Result() == ClubFightResult::Draw) {
        return Strings::ItWasADraw();
    }
    return fight.YourClubWon() ? "YOUR CLUB WON" : "YOUR CLUB LOST";
}

}  // namespace

void ClubFightsMenu::OnCreated() {
    ParticleSystemManager::instance->contributionAttractor = contributionAttractor;
    BindButtons();
    FollowClock();
    Controller().OnChanged.Add(this, [this] { FollowFight(); });
    YourClub::instance->OnClubLoaded.Add(this, [this] { FollowFight(); });
    // Victories add up here whether or not the screen is showing, and SprayWonPoints empties the
    // sum.
    Controller().OnVictoryBooked.Add(this, [this](int amount) { wonPoints += amount; });
}

void ClubFightsMenu::BindButtons() {
    for (const Handle<ClubFightNodeView>& node : nodes) {
        node->Self<Button>().OnClick(this, [this, node] { selectedStand->Enable(node->place); });
    }
    for (const Button& close : FindAll<Button>("closeButton")) {
        close.OnClick(this, [this] { ClosePanels(); });
    }
    const auto bind = [this](std::string_view button, Action action) {
        Find<Button>(button).OnClick(this, std::move(action));
    };
    bind("searchOpponentsButton", [this] { OnSearchOpponentsButtonClicked(); });
    bind("contributionListsButton", [this] { contributionList->Open(); });
    bind("bracketButton", [this] { ShowSubmenu(bracketSubmenu); });
    bind("stadiumButton", [this] { ShowSubmenu(fightSubmenu); });
}

void ClubFightsMenu::FollowClock() {
    auto& clock = *TimeManager::instance;
    const auto pulse = charges.RequireComponent<PulseAnimation>();
    // The event tells of changes only, so the first state has to be set by hand.
    pulse->ChangePulsatingState(clock.ClubFightChargesAreFullAndSpendable());
    clock.OnClubFightChargesChanged.Add(this, [this, pulse](bool fullAndSpendable) {
        pulse->ChangePulsatingState(fullAndSpendable);
        UpdateChargesUI();
    });
    clock.TickEverySecond.Add(this, [this] {
        // The timer is read from the fight, so without one there is nothing to draw.
        if (IsActiveInHierarchy() && Controller().Fight()) {
            UpdateChargesUI();
            UpdateTimerUI();
        }
    });
}

// A hidden screen is left as it is, so that it can show what has changed when the player returns.
void ClubFightsMenu::FollowFight() {
    // A lost fight is cleared away even on a hidden screen, since the panels and nodes would
    // otherwise go on showing it.
    if (!Controller().Fight()) {
        ClosePanels();
        ShowSubmenu(loadingSubmenu);
        std::ranges::for_each(nodes, &ClubFightNodeView::Forget);
    } else if (IsActiveInHierarchy()) {
        UpdateFightSubmenuUI();
    }
}

void ClubFightsMenu::OnEnabled() {
    // A fight already held is on screen at once, without waiting for the load. The load of an
    // earlier showing is cancelled before the new one starts, so that the two don't both switch
    // submenus.
    ShowSubmenu(Controller().Fight() ? fightSubmenu : loadingSubmenu);
    FollowFight();
    loading.Cancel();
    loading = LoadClubFight();
    Run(SprayWonPoints());
}

Task<> ClubFightsMenu::LoadClubFight() {
    const LoadOutcome outcome = co_await Controller().LoadClubFight();
    if (outcome != LoadOutcome::Ready) {
        errorText.Set(WhyThereIsNoFight(outcome));
        ShowSubmenu(errorSubmenu);
    } else if (loadingSubmenu.IsActive()) {
        // True if there was no fight to show at first, or if the old one was dropped during the
        // load because of a new pairing. If the same fight was kept, the player stays on the tab
        // that is open, stadium or bracket.
        ShowSubmenu(fightSubmenu);
        UpdateFightSubmenuUI();
    }
}

void ClubFightsMenu::ShowSubmenu(const Object& shown) const {
    for (const Object& submenu : {loadingSubmenu, errorSubmenu, fightSubmenu, bracketSubmenu}) {
        submenu.SetActive(submenu == shown);
    }
}

void ClubFightsMenu::ClosePanels() const {
    selectedStand->SetActive(false);
    matchmaking->SetActive(false);
    contributionList->SetActive(false);
}

void ClubFightsMenu::OnSearchOpponentsButtonClicked() const {
    // Checked before the panels change, so a player without charges keeps the stand panel open
    // behind the popup.
    if (TimeManager::instance->AvailableClubFightCharges() <= 0) {
        CreatePanel::CustomInfoPopup("NO CHARGES", "YOU DON'T HAVE ENOUGH CHARGES TO FIGHT");
        return;
    }
    selectedStand->SetActive(false);
    matchmaking->Search();
}

// The way back from a fight presses through the tabs, so this waits until the screen stays.
Task<> ClubFightsMenu::SprayWonPoints() {
    co_await NextFrame();
    // Taken after the wait and set to zero in one step, so the points stay counted until they are
    // sprayed, and are sprayed once. With nothing won there are no particles.
    if (const int amount = std::exchange(wonPoints, 0)) {
        ParticleSystemManager::instance->InstantiateParticles(ParticleEffect::ClubContribution,
                                                              Self(), amount);
    }
}

// Needs a loaded fight. Redraws everything that depends on it, with the result near the end,
// because a decided fight closes the stand panel that may just have been refreshed.
void ClubFightsMenu::UpdateFightSubmenuUI() const {
    const std::vector<ClubFightNode>& stands = Controller().Fight()->Nodes();
    Self().Set("yourColor", Controller().Colors().yours);
    Self().Set("opponentColor", Controller().Colors().opponents);
    ShowClubOn(yourSide, Controller().OwnClub());
    ShowClubOn(theirSide, Controller().OpponentsClub());
    yourSide.Set("score", std::ranges::count_if(stands, &ClubFightNode::IsYours));
    theirSide.Set("score", std::ranges::count_if(stands, &ClubFightNode::IsOpponents));
    contributionPointsText.Set(std::to_string(MoneyManager::instance->ContributionPoints()));

    std::ranges::for_each(nodes, &ClubFightNodeView::UpdateUI);
    bracket->UpdateUI();
    if (selectedStand->IsActive()) {
        selectedStand->UpdateUI();
    }
    UpdateConnectorsUI();
    UpdateResultUI();
    UpdateChargesUI();
    UpdateTimerUI();
}

// A path takes your colour if you hold either end, or else the opponent's if they do.
void ClubFightsMenu::UpdateConnectorsUI() const {
    const std::vector<ClubFightNode>& stands = Controller().Fight()->Nodes();
    Value::List connectors;
    for (const auto [from, to] : ClubFightRules::Connectors()) {
        // Picks the end whose holder gives the colour. If the opponent holds "from" and you hold
        // "to", this is false and "to" makes the path yours. If "from" is free and the opponent
        // holds "to", the path is theirs, and with both ends free it is neutral.
        const bool fromLeads =
            stands[from].IsYours() || (stands[from].IsOpponents() && !stands[to].IsYours());
        const Color color = Controller().GetColor(stands[fromLeads ? from : to]);
        connectors.push_back(Value::Record{{"from", from}, {"to", to}, {"color", color}});
    }
    stadium.Set("connectors", connectors);
}

void ClubFightsMenu::UpdateResultUI() const {
    const ClubFight& fight = *Controller().Fight();
    Self().Set("resultText", fight.IsDecided() ? "FIGHT ENDED.\n" + Outcome(fight) : "");
    Self().Set("won", fight.YourClubWon());
    Self().Set("drawn", fight.Result() == ClubFightResult::Draw);
    // Nothing more can be attacked, so the two panels that lead to a fight close. The contribution
    // list may stay open.
    if (fight.IsDecided()) {
        selectedStand->SetActive(false);
        matchmaking->SetActive(false);
    }
}

void ClubFightsMenu::UpdateChargesUI() const {
    const auto& clock = *TimeManager::instance;
    const float timer = clock.clubFightChargesCooldownTimer;
    // The timer counts up towards the charge time, so the rest is what is left. Minutes aren't
    // split into hours: 3725 seconds show as 62:05.
    const int secondsLeft = RoundToInt(TimeManager::CLUB_FIGHT_CHARGE_TIME - timer);
    charges.Set("available", clock.AvailableClubFightCharges());
    charges.Set("nextShare", timer / TimeManager::CLUB_FIGHT_CHARGE_TIME);
    charges.Set("cooldownText", fmt::format("{:02}:{:02}", secondsLeft / 60, secondsLeft % 60));
}

void ClubFightsMenu::UpdateTimerUI() const {
    Self().Set("timeLeft", TimeManager::ConvertLongTimestampToHHMMSSString(
                               Controller().Fight()->MillisecondsLeft()));
}

REGISTER_COMPONENT(ClubFightsMenu);

}  // namespace game
