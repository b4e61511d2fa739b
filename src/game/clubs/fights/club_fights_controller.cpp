/*
 * Keeps one loaded fight in step with the player's club, and pays out its victories. A load reads
 * the member list and the fight's id, then the record and both sides, and sets the fight last, so
 * a fight that is there has its sides filled in. A change of club cancels the load and drops the
 * fight. Listeners hear of moves and drops through OnChanged, but a finished load is told only by
 * the outcome of LoadClubFight.
 */
#include "game/clubs/fights/club_fights_controller.h"

#include "game/cloud/gateway/realtime_save_manager.h"
#include "game/clubs/views/your_club.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/telemetry/exception_manager.h"
#include "game/core/wallet/money_manager.h"

namespace game {
namespace {

using namespace RealtimeSaveManager;

constexpr Color NEUTRAL_COLOR{0.88f, 0.88f, 0.88f};

void Report(std::string_view title, std::string_view fightId) {
    ExceptionManager::SendPurpleError(
        title, fmt::format("{}\n\nclubFightId: {}", ExceptionManager::PlayerAndBuild(), fightId));
}

}  // namespace

void ClubFightsController::OnCreated() {
    PlayerProfileManager::instance->OnClubIdSet.Add(this, [this] { FollowClubId(); });
}

void ClubFightsController::FollowClubId() {
    if (clubId != PlayerProfileManager::instance->ClubId()) {
        clubId = PlayerProfileManager::instance->ClubId();
        DropFight();
    }
}

void ClubFightsController::DropFight() {
    fightLoad.Cancel();
    selectedNode.reset();
    allOpponentPlayers.clear();
    // The pointer is emptied before the event goes out, so listeners already find no fight.
    // Dropping nothing raises nothing.
    if (std::exchange(fight, nullptr)) {
        OnChanged.Raise();
    }
}

Task<ClubFightsController::LoadOutcome> ClubFightsController::LoadClubFight() {
    const std::int64_t club = clubId;
    const auto members = ReadClubMembers(club);
    const auto fightId = (clubFightIdsPath / club).Read();
    co_await WhenAll(members, fightId);
    // The player may have changed clubs during the reads, and then these results belong to the old
    // one. A failed read leaves a fight that is already held in place, and it still counts as
    // Ready.
    if (club != clubId || members.Failed() || fightId.Failed()) {
        co_return fight ? LoadOutcome::Ready : LoadOutcome::Failed;
    }

    yourMemberCount = std::ssize(members.Result());
    const std::string id = fightId.Result().Text();
    if (yourMemberCount < ClubFightRules::MIN_MEMBERS) {
        DropFight();
        co_return LoadOutcome::TooFewMembers;
    }
    if (fight && fight->Id() == id) {
        co_return LoadOutcome::Ready;
    }
    DropFight();
    if (id.empty()) {
        co_return LoadOutcome::NotPaired;
    }
    // Kept in a member so that DropFight can cancel it. LoadFight reports its own errors and the
    // old fight is gone by now, so the pointer alone tells how it went.
    fightLoad = LoadFight(id, members.Result());
    co_await fightLoad.Settled();
    co_return fight ? LoadOutcome::Ready : LoadOutcome::Failed;
}

Task<> ClubFightsController::LoadFight(std::string fightId, std::vector<ClubMember> yourMembers) {
    try {
        const services::Snapshot record = co_await (clubFightsPath / fightId).Read();
        auto loaded = std::make_unique<ClubFight>(record, clubId);
        // Runs alongside the two reads of players below, and is waited for last.
        const auto opponent = ReadClub(loaded->OpponentClubId());
        opponentClubMembers = co_await ReadClubMembers(loaded->OpponentClubId());
        allYourPlayers = co_await ReadClubProfiles(clubId, yourMembers);

        co_await opponent.Settled();
        if (opponent.Failed() || !opponent.Result()) {
            Report("Failed to opponents club in a club fight", fightId);
            // The fight can be shown without the opponents' record, so just their id is filled in.
            // A failure of the other reads ends in the catch, with no fight set.
            opponentsClub = {.clubId = loaded->OpponentClubId()};
        } else {
            opponentsClub = *opponent.Result();
        }
        fight = std::move(loaded);
        fight->OnChanged.Add(this, [this] { OnChanged.Raise(); });
    } catch (const std::exception&) {
        Report("Failed to load a club fight", fightId);
    }
}

const ClubFirebasePart& ClubFightsController::OwnClub() const {
    return YourClub::instance->clubFirebasePart;
}

// Needs a loaded fight, as does GetColor for a stand that somebody holds.
ClubFightRules::SideColors ClubFightsController::Colors() const {
    return ClubFightRules::PickColors(OwnClub().clubEmblemIndexes, opponentsClub.clubEmblemIndexes,
                                      fight->YourClubIsClub1());
}

Color ClubFightsController::GetColor(const ClubFightNode& stand) const {
    if (stand.IsYours()) {
        return Colors().yours;
    }
    return stand.IsOpponents() ? Colors().opponents : NEUTRAL_COLOR;
}

Task<std::vector<User>> ClubFightsController::MatchedPlayers() {
    if (allOpponentPlayers.empty()) {
        // The handle tells after the read whether the fight is still the same one. If it has been
        // dropped meanwhile, the roster is thrown away, so it can't be offered in the next fight.
        // A roster left empty by the filter is read again on the next search.
        const Handle<ClubFight> searched = fight.get();
        std::vector<User> roster =
            co_await ReadClubProfiles(opponentsClub.clubId, opponentClubMembers);
        std::erase_if(roster,
                      [](const User& user) { return user.defenseTeam.defenseTeam.empty(); });
        if (searched) {
            allOpponentPlayers = std::move(roster);
        }
    }
    co_return ClubFightRules::MatchedPlayers(allOpponentPlayers, Random::Shared());
}

void ClubFightsController::BookVictory(int amount) {
    auto& profile = *PlayerProfileManager::instance;
    MoneyManager::instance->AddContributionPoints(amount);
    profile.SetTotalContribution(profile.TotalContribution() + amount);
    // The points are paid even if the fight has been dropped or no stand is selected; the stand's
    // share grows only when both are there.
    if (fight && selectedNode) {
        fight->IncreasePossession(*selectedNode, amount);
    }
    OnVictoryBooked.Raise(amount);
}

REGISTER_COMPONENT(ClubFightsController);

}  // namespace game
