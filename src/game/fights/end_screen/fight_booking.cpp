#include "game/fights/end_screen/fight_booking.h"

#include "engine/base/scope_exit.h"
#include "game/city/buildings/building.h"
#include "game/cloud/gateway/realtime_save_manager.h"
#include "game/clubs/fights/club_fights_controller.h"
#include "game/clubs/missions/club_mission_manager.h"
#include "game/core/art/sprite_manager.h"
#include "game/core/clock/time_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/wallet/money_manager.h"
#include "game/fights/director/fight_manager.h"
#include "game/fights/director/fight_settings.h"
#include "game/fights/end_screen/fight_rewards.h"
#include "game/fights/pve/pve_fight_manager.h"
#include "game/goons/model/goon_script.h"
#include "game/progression/missions/mission_manager.h"
#include "game/shop/safes/safe_manager.h"

namespace game {
namespace {

constexpr std::int64_t MILLISECONDS_BETWEEN_BEATEN_NOTICES = 86'400'000;

int TorchValueOfTheBeaten(const FightManager& director) {
    int sum = 0;
    for (int slot = 0; slot < TEAM_SIZE; ++slot) {
        const FighterScript* defender = director.GetBattle().Find(false, slot);
        if (defender && !defender->IsAlive()) {
            sum += director.Goons(false)[slot]->data.TorchValue();
        }
    }
    return sum;
}

int CountBeaten(const FightManager& director, bool attackers) {
    const int standing = static_cast<int>(director.GetBattle().Standing(attackers).size());
    return CountGoons(director.Goons(attackers)) - standing;
}

void PaySafe(FightReport& report, SafeTier tier, std::string picture) {
    for (const Handle<SafeScript>& safe : SafeManager::instance->safes) {
        if (safe->Tier() == tier) {
            safe->AddSafes(1);
        }
    }
    report.safe = std::move(picture);
}

void BookLadderFight(FightReport& report) {
    auto& ladder = *PVEFightManager::instance;
    if (report.result == FightResult::Victory) {
        BookLadderVictory(report);
        MissionManager::instance->MakeProgress(MissionType::PVE, 1);
        ClubMissionManager::instance->MakeProgress(ClubMissionType::CleaningTheStreets, 1);
    } else if (report.result == FightResult::Defeat) {
        AnalyticsManager::SendGoogleAnalytics(
            "pveFightLost",
            {{"pveLevel", ladder.PveLevel()}, {"pveSubLevel", ladder.PveSublevel()}});
    }
}

void BookStadiumFight(FightReport& report) {
    if (report.result != FightResult::Victory) {
        return;
    }
    MissionManager::instance->MakeProgress(MissionType::WinStadium, 1);
    if (const auto stadium = Building::FindByBuildingID(Building::STADIUM_BUILDING_ID)) {
        stadium->SetStadiumTaken(false);
    }
    PaySafe(report, SafeTier::Gold, SpriteManager::Get().goldSafeWithRibbon);
}

// What the other player gets to know. Those of the first cities are made up, and have no records.
void TellTheOpponent(FightResult result, const User& opponent, bool isClubFight) {
    const auto& profile = *PlayerProfileManager::instance;
    if (!profile.PlayingRealPVP()) {
        return;
    }
    RealtimeSaveManager::SaveFightScoreRatio(opponent.firebaseId, result);
    RealtimeSaveManager::SaveClubFightScoreRatio(profile.ClubId(), opponent.clubId, result);
    if (isClubFight) {
        return;
    }
    const std::int64_t sinceLastNotice =
        TimeManager::instance->CurrentTimestamp() - opponent.lastBeatenAndNotifiedTimestamp;
    if (result == FightResult::Victory && sinceLastNotice > MILLISECONDS_BETWEEN_BEATEN_NOTICES) {
        RealtimeSaveManager::SaveLastBeatenAndNotifiedTimestamp(opponent.firebaseId);
    }
    RealtimeSaveManager::SaveFightNotification(result, opponent.firebaseId);
}

void BookPlayerFight(FightReport& report, const FightManager& director, const User& opponent) {
    TellTheOpponent(report.result, opponent, director.isClubFight);
    if (report.result == FightResult::Victory && !director.isClubFight) {
        MissionManager::instance->MakeProgress(MissionType::PVP, 1);
        ClubMissionManager::instance->MakeProgress(ClubMissionType::FightClub, 1);
    }

    auto& profile = *PlayerProfileManager::instance;
    if (director.isClubFight && report.result == FightResult::Victory && profile.IsInClub()) {
        report.clubRatingGained = director.contributionPointsAmountChosen;
        ClubFightsController::instance->BookVictory(*report.clubRatingGained);
        RealtimeSaveManager::IncreaseClubRating(profile.ClubId(),
                                                static_cast<float>(*report.clubRatingGained));
        return;
    }
    report.mmrChange = FightRewards::MMRCalculation(report.result, CountBeaten(director, false),
                                                    CountBeaten(director, true));
    if (report.mmrChange != 0) {
        profile.SetPlayerMMR(profile.PlayerMMR() + static_cast<float>(*report.mmrChange));
    }
}

void PayXpAndTorches(FightReport& report, const FightManager& director) {
    const FightSettings& settings = FightSettings::Get();
    const int torchSum = TorchValueOfTheBeaten(director);
    const LineUp& attackers = director.Goons(true);
    const int xpEach = FightRewards::XpEach(torchSum, CountGoons(attackers), settings.xpMultiplier);
    for (int slot = 0; slot < TEAM_SIZE; ++slot) {
        if (const Handle<GoonScript>& goon = attackers[slot]) {
            report.oldLevels[slot] = goon->Level();
            goon->SetXP(goon->XP() + xpEach);
        }
    }
    if (report.result != FightResult::Defeat && !report.safe) {
        report.torches = FightRewards::Torches(torchSum, settings.torchesMultiplier);
        MoneyManager::instance->AddTorches(*report.torches);
    }
}

}  // namespace

// The ladder steps on however the news of the safe ends, so that an error there does not leave the
// same sublevel to pay its safe again.
void BookLadderVictory(FightReport& report) {
    auto& ladder = *PVEFightManager::instance;
    const ScopeExit steppedOn([&ladder] { ladder.PveLevelUp(); });
    if (const std::optional<PveSafe> safe = PveLadder::Safe(ladder.PveSublevel())) {
        PaySafe(report, safe->tier, safe->spriteWithRibbon);
    }
}

FightReport BookFight(FightResult result, const User& opponent,
                      const std::optional<FightNotification>& avenged) {
    const FightManager& director = *FightManager::instance;
    if (result == FightResult::Victory) {
        FightManager::OnAnyFightWon.Raise(1);
        if (avenged) {
            RealtimeSaveManager::SaveUserNotificationRetaliated(avenged->id);
        }
    }

    FightReport report;
    report.result = result;
    if (opponent.country == PVE_MARKER) {
        BookLadderFight(report);
    } else if (opponent.country == STADIUM_MARKER) {
        BookStadiumFight(report);
    } else {
        BookPlayerFight(report, director, opponent);
    }
    PayXpAndTorches(report, director);
    return report;
}

}  // namespace game
