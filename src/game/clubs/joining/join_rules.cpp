#include "game/clubs/joining/join_rules.h"

#include "game/clubs/views/club_script.h"
#include "game/core/clock/time_manager.h"

namespace game {

std::int64_t JoinWaitLeft(std::int64_t lastJoin, std::int64_t now) {
    return std::max<std::int64_t>(0, lastJoin + TimeManager::MILLISECONDS_IN_A_DAY - now);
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
    if (!applicant.invited && club.clubAvailability != ClubAvailability::OpenToAll) {
        return club.clubAvailability == ClubAvailability::RequestOnly ? Request : InviteOnly;
    }
    return applicant.waitLeft > 0 ? TooSoon : Join;
}

}  // namespace game
