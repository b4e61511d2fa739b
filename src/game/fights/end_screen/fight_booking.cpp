/*
 * Pays out a finished fight and notes in a FightReport what was given. FinishedFight::Of copies
 * the state of the battle, and BookFight splits the work into parts for GiveEach, so that an error
 * in one does not cost the player the others. The opponent's country picks the ladder, the stadium
 * or a player's fight. That branch has to come before PayXpAndTorches, because a safe noted there
 * takes the place of the torches. The parts hold references to the report and the fight, so they
 * must not outlive the call that made them.
 */
#include "game/fights/end_screen/fight_booking.h"

#include "engine/base/scope_exit.h"
#include "game/city/buildings/building.h"
#include "game/cloud/gateway/realtime_save_manager.h"
#include "game/clubs/fights/club_fights_controller.h"
#include "game/clubs/missions/club_mission_manager.h"
#include "game/core/art/sprite_manager.h"
#include "game/core/clock/time_manager.h"
#include "game/core/content/content.h"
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

// 24 hours of 3,600,000 milliseconds each.
constexpr std::int64_t MILLISECONDS_BETWEEN_BEATEN_NOTICES = 86'400'000;

int TorchValueOfTheBeaten(const FinishedFight& fight) {
    int sum = 0;
    for (int slot = 0; slot < TEAM_SIZE; ++slot) {
        // Defenders still standing add nothing, and the fallen count whatever the result. With
        // values of 40, 60 and 50 and the second still standing, the sum is 90.
        if (fight.fallenDefenders[slot]) {
            sum += fight.defenders[slot]->data.TorchValue();
        }
    }
    return sum;
}

// The safe is the reward before its news can fail, so that no torches are paid beside it.
void PaySafe(FightReport& report, SafeTier tier, std::string picture) {
    report.safe = std::move(picture);
    for (const Handle<SafeScript>& safe : SafeManager::instance->safes) {
        if (safe->Tier() == tier) {
            safe->AddSafes(1);
        }
    }
}

void BookLadderFight(FightReport& report) {
    auto& ladder = *PVEFightManager::instance;
    // A draw matches neither case: the ladder stays where it is, and no mission or lost fight is
    // noted.
    if (report.result == FightResult::Victory) {
        const std::function<void()> parts[] = {
            [&report] { BookLadderVictory(report); },
            [] { MissionManager::instance->MakeProgress(MissionType::PVE, 1); },
            [] {
                ClubMissionManager::instance->MakeProgress(ClubMissionType::CleaningTheStreets, 1);
            },
        };
        GiveEach(parts);
    } else if (report.result == FightResult::Defeat) {
        AnalyticsManager::SendGoogleAnalytics(
            "pveFightLost",
            {{"pveLevel", ladder.PveLevel()}, {"pveSubLevel", ladder.PveSublevel()}});
    }
}

void BookStadiumFight(FightReport& report) {
    // Without a victory the stadium books nothing of its own; XP, and torches on a draw, still
    // follow from PayXpAndTorches.
    if (report.result != FightResult::Victory) {
        return;
    }
    const std::function<void()> parts[] = {
        [] { MissionManager::instance->MakeProgress(MissionType::WinStadium, 1); },
        [] {
            // The city may have no such building, and then there is nothing to release.
            if (const auto stadium = Building::FindByBuildingID(Building::STADIUM_BUILDING_ID)) {
                stadium->SetStadiumTaken(false);
            }
        },
        [&report] { PaySafe(report, SafeTier::Gold, SpriteManager::Get().goldSafeWithRibbon); },
    };
    GiveEach(parts);
}

// What the other player gets to know. Those of the first cities are made up, and have no records.
void TellTheOpponent(FightResult result, const User& opponent, bool isClubFight) {
    const auto& profile = *PlayerProfileManager::instance;
    if (!profile.PlayingRealPVP()) {
        return;
    }
    RealtimeSaveManager::SaveFightScoreRatio(opponent.firebaseId, result);
    RealtimeSaveManager::SaveClubFightScoreRatio(profile.ClubId(), opponent.clubId, result);
    // A club fight saves both score ratios above, but neither a beaten timestamp nor a
    // notification.
    if (isClubFight) {
        return;
    }
    const std::int64_t sinceLastNotice =
        TimeManager::instance->CurrentTimestamp() - opponent.lastBeatenAndNotifiedTimestamp;
    // The timestamp is saved again only when the last is more than a day old, while the
    // notification below is saved each time.
    if (result == FightResult::Victory && sinceLastNotice > MILLISECONDS_BETWEEN_BEATEN_NOTICES) {
        RealtimeSaveManager::SaveLastBeatenAndNotifiedTimestamp(opponent.firebaseId);
    }
    RealtimeSaveManager::SaveFightNotification(result, opponent.firebaseId);
}

void BookRating(FightReport& report, const FinishedFight& fight) {
    auto& profile = *PlayerProfileManager::instance;
    // A club fight won by a member pays the club the chosen points and leaves the player's own
    // rating alone. Other results of a club fight go on to the personal rating below.
    if (fight.isClubFight && report.result == FightResult::Victory && profile.IsInClub()) {
        // Noted before the calls that follow, so the report names the gain even if one of them
        // throws.
        report.clubRatingGained = fight.contributionPointsAmountChosen;
        ClubFightsController::instance->BookVictory(*report.clubRatingGained);
        RealtimeSaveManager::IncreaseClubRating(profile.ClubId(),
                                                static_cast<float>(*report.clubRatingGained));
        return;
    }
    // Filled slots less those standing: 4 defenders with 1 standing make 3 killed. With 2
    // attackers lost, a victory then brings 3 - 2 + 5 = 6.
    const int killed = CountGoons(fight.defenders) - fight.defendersStanding;
    const int lost = CountGoons(fight.attackers) - fight.attackersStanding;
    report.mmrChange = FightRewards::MMRCalculation(report.result, killed, lost);
    // A change of 0 is reported, and so shown, but there is nothing to save.
    if (report.mmrChange != 0) {
        profile.SetPlayerMMR(profile.PlayerMMR() + static_cast<float>(*report.mmrChange));
    }
}

void BookPlayerFight(FightReport& report, const FinishedFight& fight, const User& opponent) {
    std::vector<std::function<void()>> parts{
        [&] { TellTheOpponent(report.result, opponent, fight.isClubFight); }};
    if (report.result == FightResult::Victory && !fight.isClubFight) {
        parts.emplace_back([] { MissionManager::instance->MakeProgress(MissionType::PVP, 1); });
        parts.emplace_back(
            [] { ClubMissionManager::instance->MakeProgress(ClubMissionType::FightClub, 1); });
    }
    // A part of its own, so that a failed message to the opponent does not cost the player the
    // rating.
    parts.emplace_back([&report, &fight] { BookRating(report, fight); });
    GiveEach(parts);
}

// Every goon gets its XP, also when the news of another's fails.
void PayXpAndTorches(FightReport& report, const FinishedFight& fight) {
    const FightSettings& settings = FightSettings::Get();
    // The sum is shared among all attackers, the fallen included: 90 among 4 is 22 each at a
    // factor of 1.
    const int torchSum = TorchValueOfTheBeaten(fight);
    const int xpEach =
        FightRewards::XpEach(torchSum, CountGoons(fight.attackers), settings.xpMultiplier);
    std::vector<std::function<void()>> parts;
    for (int slot = 0; slot < TEAM_SIZE; ++slot) {
        if (const Handle<GoonScript>& goon = fight.attackers[slot]) {
            // The slot and the goon are captured by value, because the parts run after the loop
            // has ended. The old level has to be read before SetXP, or the end screen could not
            // tell who levelled.
            parts.emplace_back([&report, slot, goon, xpEach] {
                report.oldLevels[slot] = goon->Level();
                goon->SetXP(goon->XP() + xpEach);
            });
        }
    }
    parts.emplace_back([&report, &settings, torchSum] {
        // A draw pays torches as well. The safe is looked at when this part runs, after the
        // opponent's branch had its chance to set it.
        if (report.result != FightResult::Defeat && !report.safe) {
            report.torches = FightRewards::Torches(torchSum, settings.torchesMultiplier);
            MoneyManager::instance->AddTorches(*report.torches);
        }
    });
    GiveEach(parts);
}

}  // namespace

// The ladder steps on however the news of the safe ends, so that an error there does not leave the
// same sublevel to pay its safe again.
void BookLadderVictory(FightReport& report) {
    auto& ladder = *PVEFightManager::instance;
    // The sublevel read below is still the one that was beaten, because the step waits until the
    // scope is left.
    const ScopeExit steppedOn([&ladder] { ladder.PveLevelUp(); });
    if (const std::optional<PveSafe> safe = PveLadder::Safe(ladder.PveSublevel())) {
        PaySafe(report, safe->tier, safe->spriteWithRibbon);
    }
}

FinishedFight FinishedFight::Of(const FightManager& director) {
    FinishedFight fight{.attackers = director.Goons(true),
                        .defenders = director.Goons(false),
                        .isClubFight = director.isClubFight,
                        .contributionPointsAmountChosen = director.contributionPointsAmountChosen};
    const Battle& battle = director.GetBattle();
    for (int slot = 0; slot < TEAM_SIZE; ++slot) {
        const FighterScript* defender = battle.Find(false, slot);
        // An empty slot has no fighter and counts as not fallen, so TorchValueOfTheBeaten skips
        // it.
        fight.fallenDefenders[slot] = defender && !defender->IsAlive();
    }
    fight.attackersStanding = static_cast<int>(battle.Standing(true).size());
    fight.defendersStanding = static_cast<int>(battle.Standing(false).size());
    return fight;
}

void BookFight(FightReport& report, FightResult result, const FinishedFight& fight,
               const User& opponent, const std::optional<FightNotification>& avenged) {
    // Set before any part runs, since the parts branch on the report's result.
    report.result = result;
    std::vector<std::function<void()>> parts;
    if (result == FightResult::Victory) {
        parts.emplace_back([] { FightManager::OnAnyFightWon.Raise(1); });
        if (avenged) {
            parts.emplace_back(
                [&avenged] { RealtimeSaveManager::SaveUserNotificationRetaliated(avenged->id); });
        }
    }
    parts.emplace_back([&] {
        if (opponent.country == PVE_MARKER) {
            BookLadderFight(report);
        } else if (opponent.country == STADIUM_MARKER) {
            BookStadiumFight(report);
        } else {
            BookPlayerFight(report, fight, opponent);
        }
    });
    parts.emplace_back([&report, &fight] { PayXpAndTorches(report, fight); });
    GiveEach(parts);
}

}  // namespace game
