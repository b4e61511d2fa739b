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
    float waitLeft = 0;  // Seconds.
};

// A player may join one club a day. The seconds left, never below 0, are a day less the time since
// the last join, which the clock knows in two parts: the milliseconds from the join to the start of
// this run, rounded to a second with halves to the even one, and the seconds of the run since.
float JoinWaitLeft(std::int64_t lastJoin, std::int64_t start, float secondsSinceStart);

JoinVerdict JudgeJoin(const Applicant& applicant, const ClubFirebasePart& club, int memberCount);

}  // namespace game
