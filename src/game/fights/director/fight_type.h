#pragma once

#include <string_view>

#include "game/cloud/records/user.h"

namespace game {

// A retaliation is a PvpFight.
enum class FightType { TutorialFight, PvpFight, PveFight, StadiumFight, ClubFight };

// The computer's teams come as a User with one of these in place of a country.
inline constexpr std::string_view PVE_MARKER = "PVE";
inline constexpr std::string_view STADIUM_MARKER = "STADIUM FIGHT";

inline bool IsComputer(const User& opponent) {
    return opponent.country == PVE_MARKER || opponent.country == STADIUM_MARKER;
}

}  // namespace game
