/*
 * Keeps the two club mission slots in step with their database records. A change of club rebuilds
 * both listeners; a record that arrives fills its slot, and a missing one starts a new mission.
 * Progress is saved until it reaches the goal, when CreateMission reserves a type, waits for the
 * member list, pays and stores the next mission. That record comes back through the listener,
 * which makes the slot readable again.
 */
#include "game/clubs/missions/club_mission_manager.h"

#include "game/cloud/gateway/realtime_save_manager.h"
#include "game/clubs/missions/club_mission_looks.h"
#include "game/clubs/missions/club_mission_rules.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/telemetry/analytics_manager.h"

namespace game {
namespace {

constexpr float SECONDS_BETWEEN_MEMBER_READS = 5;

}  // namespace

void ClubMissionManager::OnCreated() {
    PlayerProfileManager::instance->OnClubIdSet.Add(this, [this] { SetupListeners(); });
}

void ClubMissionManager::SetupListeners() {
    // News of the same club leaves the listeners and any running replacement alone.
    if (clubId == PlayerProfileManager::instance->ClubId()) {
        return;
    }
    clubId = PlayerProfileManager::instance->ClubId();
    for (int missionId = 0; missionId < SLOT_COUNT; ++missionId) {
        Slot& slot = slots[missionId];
        slot.listener.Remove();
        // A replacement still under way belongs to the former club, so it is cancelled before the
        // slot is emptied.
        slot.replacement.Cancel();
        slot = {};
        if (clubId != 0) {
            const auto record = (RealtimeSaveManager::clubMissionsPath / clubId / missionId).Ref();
            slot.listener =
                record.OnValue(this, [this, missionId](const services::Snapshot& value) {
                    HandleValueChanged(missionId, value);
                });
        }
    }
    OnMissionsChanged.Raise();
}

void ClubMissionManager::HandleValueChanged(int missionId, const services::Snapshot& record) {
    Slot& slot = slots[missionId];
    if (record.Exists()) {
        slot.mission = FromJson<ClubMissionFirebasePart>(record.RawJson());
        slot.dataLoaded = true;
        OnMissionsChanged.Raise();
    } else if (slot.replacement.IsDone()) {
        slot.replacement = CreateMission(missionId, false);
    }
}

const ClubMissionFirebasePart* ClubMissionManager::Mission(int missionId) const {
    const Slot& slot = slots.at(missionId);
    return slot.dataLoaded ? &slot.mission : nullptr;
}

void ClubMissionManager::MakeProgress(ClubMissionType type, int amount) {
    const auto slot = std::ranges::find_if(slots, [type](const Slot& candidate) {
        // A slot under replacement is passed over even when a record has arrived meanwhile, so it
        // can't start a second replacement over the first.
        return candidate.dataLoaded && candidate.replacement.IsDone() &&
               candidate.mission.missionType == type;
    });
    if (slot == slots.end()) {
        return;
    }
    const int missionId = static_cast<int>(slot - slots.begin());
    // Added as doubles, because the sum of two ints could overflow.
    const int progress = ToInt(static_cast<double>(slot->mission.missionProgress) + amount);
    // With a goal of 500, 490 plus 5 is saved as 495, while 490 plus 10 starts the replacement.
    if (progress < slot->mission.missionGoal) {
        slot->mission.missionProgress = progress;
        RealtimeSaveManager::SaveClubMissionProgress(clubId, missionId, progress);
    } else {
        slot->replacement = CreateMission(missionId, true);
    }
    OnMissionsChanged.Raise();
}

Task<> ClubMissionManager::CreateMission(int missionId, bool finished) {
    Slot& slot = slots[missionId];
    // Copied before the type is overwritten and before the wait, in which the listener may change
    // the slot; the payment needs the finished mission.
    const ClubMissionFirebasePart previous = slot.mission;

    // Taken at once, since the other slot may be choosing in the same frame.
    const ClubMissionType type = ClubMissionRules::UnoccupiedType(slots[0].mission.missionType,
                                                                  slots[1].mission.missionType);
    // Reserves the type: with FightClub and CleaningTheStreets held, finishing either puts
    // OpenSafes here, and the other slot then can't choose it.
    slot.mission.missionType = type;
    slot.dataLoaded = false;

    // The rewards and the next mission go out in one frame, and so are stored together.
    const std::vector<ClubMember> members = co_await WaitForMembers();
    if (finished) {
        PayForMission(previous, members);
    }
    const auto next = ClubMissionRules::Roll(type, std::ssize(members), Random::Shared());
    co_await RealtimeSaveManager::SaveClubMission(clubId, missionId, next).Settled();
}

Task<std::vector<ClubMember>> ClubMissionManager::WaitForMembers() {
    // Repeats until a read gives at least one member, since Roll would make a goal of 0 from an
    // empty list. A change of club ends the loop, and the exception stops CreateMission before it
    // pays or stores anything.
    for (const std::int64_t club = clubId; club == clubId;) {
        const auto read = RealtimeSaveManager::ReadClubMembers(club);
        co_await read.Settled();
        if (!read.Failed() && !read.Result().empty()) {
            co_return read.Result();
        }
        co_await RealSeconds(SECONDS_BETWEEN_MEMBER_READS);
    }
    throw TaskCancelled();
}

void ClubMissionManager::PayForMission(const ClubMissionFirebasePart& mission,
                                       const std::vector<ClubMember>& members) const {
    AnalyticsManager::SendGoogleAnalytics("clubMissionPassed",
                                          {{"missionType", LookOf(mission.missionType).id},
                                           {"missionReward", LookOf(mission.missionRewardType).id},
                                           {"missionGoal", mission.missionGoal}});
    RealtimeSaveManager::SendClubMissionFinishedNotifications(members, mission.missionRewardType);
    RealtimeSaveManager::IncreaseClubRating(clubId,
                                            ClubMissionRules::RatingGain(std::ssize(members)));
}

REGISTER_COMPONENT(ClubMissionManager);

}  // namespace game
