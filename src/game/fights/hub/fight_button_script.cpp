/*
 * Starts the fights of the hub, against other players or against teams that the computer leads.
 * Each entry point settles what its kind of fight needs, such as a charge, a level or the
 * opponent's data, and then calls Fight, which switches the scene and fills both sides of the
 * fight screen. Only OnClick and Retaliate check and spend the ordinary fight charges. Retaliate
 * also has to wait for a read, so it checks again afterwards whether the fight can still begin.
 */
#include "game/fights/hub/fight_button_script.h"

#include "game/cloud/gateway/reads.h"
#include "game/core/clock/time_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/game_manager.h"
#include "game/core/scene/reference_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/fights/director/fight_manager.h"
#include "game/fights/pve/pve_fight_manager.h"
#include "game/fights/screen/fight_ui_manager.h"
#include "game/goons/definitions/goon_data.h"

namespace game::FightButtonScript {
namespace {

constexpr int TUTORIAL_LEVEL = 0;
constexpr int TUTORIAL_SUBLEVEL = 3;

void Fight(FightType fightType, const User& opponent, int pveLevel = 0,
           std::optional<FightNotification> fightNotification = {}) {
    FightManager::instance->fightType = fightType;
    GameManager::instance->SwitchToMainScene(false, false, false, false);

    auto& screen = *FightUIManager::instance;
    // Assigned even when empty, so that a notification from an earlier retaliation doesn't stay on
    // the screen.
    screen.fightNotification = std::move(fightNotification);
    // Side 0 is the player and side 1 the opponent.
    screen.SetUser(PlayerProfileManager::instance->ThisUser(), 0, 0);
    screen.SetUser(opponent, 1, pveLevel);
}

User Computer(std::string_view marker, DefenseTeam team) {
    User user;
    // The marker travels in the country field, and the fields not set here keep their defaults.
    user.country = marker;
    user.defenseTeam = std::move(team);
    return user;
}

int Charges() {
    return TimeManager::instance->AvailableFightCharges();
}

void SpendCharge() {
    TimeManager::instance->SetAvailableFightCharges(Charges() - 1);
}

// Without a charge the hub's PvP button opens the recharge popup.
void OfferRecharge() {
    ReferenceManager::instance->FightButton().Click();
    ReferenceManager::instance->PvpFightButton().Click();
}

bool HasDefender(const User& user) {
    // One slot with a known goon is enough; an empty team gives false.
    return std::ranges::any_of(user.defenseTeam.defenseTeam,
                               [](const auto& slot) { return GoonData::FindById(slot.goonId); });
}

}  // namespace

void OnClick(const User& opponent) {
    if (Charges() <= 0) {
        OfferRecharge();
        return;
    }
    // Sent before the charge is spent, so the count includes it: with 3 charges it reports 3, and
    // 2 remain.
    AnalyticsManager::SendGoogleAnalytics("pvpFightStarted", {{"availableCharges", Charges()}});
    SpendCharge();
    Fight(FightType::PvpFight, opponent);
}

void PVEOnClick(bool narrative) {
    auto& pve = *PVEFightManager::instance;
    if (narrative) {
        // The level has to be set before the team is looked up below, which reads it back from the
        // manager.
        pve.SetPveLevel(TUTORIAL_LEVEL);
        pve.SetPveSublevel(TUTORIAL_SUBLEVEL);
    } else {
        AnalyticsManager::SendGoogleAnalytics(
            "pveFightStarted", {{"pveLevel", pve.PveLevel()}, {"pveSubLevel", pve.PveSublevel()}});
    }
    Fight(narrative ? FightType::TutorialFight : FightType::PveFight,
          Computer(PVE_MARKER, PveLadder::Team(pve.PveLevel(), pve.PveSublevel())), pve.PveLevel());
}

void StadiumFightOnClick() {
    const auto [team, level] = PVEFightManager::instance->GetDefenders();
    Fight(FightType::StadiumFight, Computer(STADIUM_MARKER, team), level);
}

void ClubFight(const User& opponent, int clubFightContributionAmount) {
    // The 1 added counts this fight's own charge as already taken: 2 left are reported as 3.
    // Nothing is spent here.
    const int chargesBefore = TimeManager::instance->AvailableClubFightCharges() + 1;
    AnalyticsManager::SendGoogleAnalytics("clubFightStarted",
                                          {{"availableCharges", chargesBefore}});
    FightManager::instance->isClubFight = true;
    FightManager::instance->contributionPointsAmountChosen = clubFightContributionAmount;
    Fight(FightType::ClubFight, opponent);
}

// The notification is taken by value because it is still needed after the wait, when the caller's
// own may be gone.
Task<> Retaliate(FightNotification fightNotification) {
    const Object inbox = ReferenceManager::instance->NotificationPanel();
    inbox.SetActive(false);
    if (Charges() <= 0) {
        OfferRecharge();
        co_return;
    }

    // Another player wrote this id; the read refuses one that is not a single key.
    const auto read = RealtimeSaveManager::ReadUser(fightNotification.opponentId);
    co_await read.Settled();

    // Meanwhile the game may have been reloaded, or another fight begun.
    if (!inbox || !GameManager::instance->mainCanvas.IsActive()) {
        co_return;
    }
    // Failure is ruled out before the result is looked at, and the result before its team. The
    // charges are counted again because they may have been spent during the wait.
    if (read.Failed() || !read.Result() || !HasDefender(*read.Result()) || Charges() <= 0) {
        Log::Warning("The attacker of notification {} can't be fought.", fightNotification.id);
        inbox.SetActive(true);
        co_return;
    }
    // Spent only now, so a read that fails costs the player nothing.
    SpendCharge();
    Fight(FightType::PvpFight, *read.Result(), 0, fightNotification);
    GameManager::instance->retaliating = true;
}

}  // namespace game::FightButtonScript
