#pragma once

#include <cstdint>

#include "game/cloud/records/club_records.h"

namespace game {

// What pressing a club's join button comes to.
enum class JoinVerdict {
    Join,
    Request,
    AlreadyInAClub,
    RatingTooLow,
    ClubFull,
    InviteOnly,
    TooSoon
};

struct Applicant {
    bool inClub = false;
    bool invited = false;
    float rating = 0;
    std::int64_t waitLeft = 0;  // Milliseconds.
};

// A player may join one club a day. All in milliseconds; never below 0.
std::int64_t JoinWaitLeft(std::int64_t lastJoin, std::int64_t now);

JoinVerdict JudgeJoin(const Applicant& applicant, const ClubFirebasePart& club, int memberCount);

}  // namespace game
