/*
 * Works out the result of a join press from plain values, touching no shared state: JoinWaitLeft
 * gives the seconds still to wait, and JudgeJoin returns the verdict of the first check that
 * applies.
 */
#include "game/clubs/joining/join_rules.h"

#include "game/clubs/views/club_script.h"
#include "game/core/clock/time_manager.h"

namespace game {

float JoinWaitLeft(std::int64_t lastJoin, std::int64_t start, float secondsSinceStart) {
    constexpr auto SECONDS_IN_A_DAY = static_cast<float>(TimeManager::MILLISECONDS_IN_A_DAY /
                                                         TimeManager::MILLISECONDS_IN_A_SECOND);
    const float secondsBeforeStart = static_cast<float>(start - lastJoin) / 1000.0f;
    // Joined an hour before the start: 86400 - 3600 leaves 82800, and 100 seconds into the run
    // 82700.
    const auto leftAtStart = static_cast<float>(Round(SECONDS_IN_A_DAY - secondsBeforeStart));
    return std::max(0.0f, leftAtStart - secondsSinceStart);
}

JoinVerdict JudgeJoin(const Applicant& applicant, const ClubFirebasePart& club, int memberCount) {
    using enum JoinVerdict;
    if (applicant.inClub) {
        return AlreadyInAClub;
    }
    if (!applicant.invited && club.minMMR > applicant.rating) {
        return RatingTooLow;
    }
    if (memberCount >= ClubScript::MAX_MEMBERS) {
        return ClubFull;
    }
    // An invitation passes this check and the rating floor, but not the member cap or the wait. As
    // the wait is checked last, a request can be made while it still runs.
    if (!applicant.invited && club.clubAvailability != ClubAvailability::OpenToAll) {
        return club.clubAvailability == ClubAvailability::RequestOnly ? Request : InviteOnly;
    }
    return applicant.waitLeft > 0 ? TooSoon : Join;
}

}  // namespace game
