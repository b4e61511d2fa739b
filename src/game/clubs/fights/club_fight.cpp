/*
 * Mirrors the shared record of a club fight and writes the player's wins and the outcome back to
 * it. The constructor reads the record it is given and then follows the live one, where each
 * change runs Read and raises OnChanged. Wins enter through IncreasePossession, which saves single
 * fields of one stand, and Tick settles the fight when time runs out. Stands are kept by place, as
 * seen from the player's side, and StoredIndex turns a place into the record's index.
 */
#include "game/clubs/fights/club_fight.h"

#include "game/cloud/gateway/club_saves.h"
#include "game/cloud/gateway/paths.h"
#include "game/clubs/fights/club_fight_rules.h"
#include "game/core/clock/time_manager.h"

namespace game {
namespace {

using ClubFightRules::STAND_COUNT;
using services::Snapshot;

constexpr std::int64_t FIGHT_LENGTH = 48 * TimeManager::MILLISECONDS_IN_AN_HOUR;

}  // namespace

// `yourSide` must stay declared before `opponentClubId`, since YourClubIsClub1 reads it while the
// members are being initialised.
ClubFight::ClubFight(const Snapshot& record, std::int64_t yourClubId)
    : id(record.Key()),
      yourClubId(yourClubId),
      yourSide(record.Child("club1Id").Int64() == yourClubId ? NodeOwner::Club1 : NodeOwner::Club2),
      opponentClubId(record.Child(YourClubIsClub1() ? "club2Id" : "club1Id").Int64()),
      startTimestamp(record.Child("startTimestamp").Int64()) {
    if (record.Child("nodes").ChildrenCount() != STAND_COUNT) {
        throw Error(fmt::format("club fight {} lacks stands", id));
    }
    Read(record);
    (RealtimeSaveManager::clubFightsPath / id).Ref().OnValue(this, [this](const Snapshot& now) {
        // A record that has been removed leaves the last known state standing.
        if (now.Exists()) {
            Read(now);
            OnChanged.Raise();
        }
    });
    TimeManager::instance->TickEverySecond.Add(this, [this] { Tick(); });
}

void ClubFight::Read(const Snapshot& record) {
    nodes.clear();
    for (int place = 0; place < STAND_COUNT; ++place) {
        const Snapshot stand = record.Child("nodes").Child(StoredIndex(place));
        nodes.emplace_back(FromJson<ClubFightNodeSerializable>(stand.RawJson()), yourSide);
    }
    contributions = record.Child("contributionLists").Child(yourClubId);
    result = FromJson<ClubFightResult>(record.Child("result").RawJson());
}

// The record starts at club 1's main stand.
int ClubFight::StoredIndex(int place) const {
    // For club 1, place 0 is the last stored stand, and for club 2 it is the first, so for both it
    // lies at the opponent's end.
    return YourClubIsClub1() ? STAND_COUNT - 1 - place : place;
}

int ClubFight::GetPlayerContribution(const std::string& playerId) const {
    return FromJson<int>(contributions.Child(playerId).RawJson());
}

std::int64_t ClubFight::MillisecondsLeft() const {
    return startTimestamp + FIGHT_LENGTH - TimeManager::instance->CurrentTimestamp();
}

void ClubFight::Tick() {
    // `fightEnded` keeps this from writing again every second until the result comes back in the
    // record.
    if (!IsDecided() && !fightEnded && MillisecondsLeft() <= 0) {
        fightEnded = true;
        RealtimeSaveManager::SaveClubFightWon(id, ClubFightRules::ResultByPossession(nodes));
    }
}

void ClubFight::IncreasePossession(int place, int amount) {
    // Credited before the check, so a win still counts for the player when the stands no longer
    // move.
    RealtimeSaveManager::AddToTheClubFightContributionList(id, yourClubId, amount);
    if (IsDecided() || fightEnded) {
        return;
    }
    ClubFightNode& stand = nodes.at(place);
    const ClubFightNodeSerializable before = stand.Stored();
    stand.IncreasePossession(amount);
    const ClubFightNodeSerializable& after = stand.Stored();

    const int index = StoredIndex(place);
    RealtimeSaveManager::SaveClubFightNodeClub1Possession(id, index, after.club1Possession);
    if (after.neutralPossession != before.neutralPossession) {
        RealtimeSaveManager::SaveClubFightNodeNeutralPossession(id, index, after.neutralPossession);
    }
    if (after.nodeOwner == before.nodeOwner) {
        return;
    }
    RealtimeSaveManager::SaveClubFightNodeOwner(id, index, static_cast<int>(after.nodeOwner));
    // Taking the opponents' main stand wins at once, however much time is left.
    if (place == ClubFightRules::OPPONENTS_MAIN_STAND) {
        fightEnded = true;
        RealtimeSaveManager::SaveClubFightWon(id, YourVictory());
    }
}

}  // namespace game
