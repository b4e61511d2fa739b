/*
 * Maps each kind of club mission and reward to what the screen shows for it: a key, a sprite and
 * texts. Both LookOf overloads are plain lookups without state, and the helpers above them build
 * the reward lines.
 */
#include "game/clubs/missions/club_mission_looks.h"

#include <fmt/core.h>

#include "game/core/text/strings.h"

namespace game {
namespace {

// The amount is only printed. Changing it at a call alters the promise, not what is paid out.
std::string DiamondsForAll(int amount) {
    return fmt::format("{}     <sprite=11> {}", amount, Strings::ForEveryClubMember());
}

// The count of 10 is part of the text and the same for every metal. The color goes into a tag
// round the metal's name alone, and must be in a form that tag accepts.
std::string SafesForAll(std::string_view metal, std::string_view color) {
    return fmt::format("10 <color={}>{}</color> {} {}", color, metal, Strings::Safes(),
                       Strings::ForEveryClubMember());
}

}  // namespace

ClubMissionLook LookOf(ClubMissionType type) {
    // Without a default case, a compiler that warns about unhandled enumerators can point out a
    // mission type added later.
    switch (type) {
        case ClubMissionType::FightClub:
            return {"FightClub", "icons/knuckles", Strings::FightClub(),
                    Strings::AnyClubMemberAddsToTheScoreWhenTheyWinAPVPFight()};
        case ClubMissionType::CleaningTheStreets:
            return {"CleaningTheStreets", "icons/fights", Strings::CleaningTheStreets(),
                    Strings::AnyClubMemberAddsToTheScoreWhenTheyWinAPVEFight()};
        case ClubMissionType::OpenSafes:
            return {"OpenSafes", "safes/gold-open", Strings::OpenSafes(),
                    Strings::AnyClubMemberAddsToTheScoreWhenTheyOpenASafe()};
    }
    // Reached by a value that matches no case. The fields not named here stay at their defaults,
    // so there is no description.
    return {.sprite = "icons/question", .name = ":("};
}

// The descriptions promise fewer diamonds than are given.
ClubRewardLook LookOf(ClubMissionRewardType rewardType) {
    using enum ClubMissionRewardType;
    switch (rewardType) {
        case DiamondsSmall:
            return {"DiamondsSmall", "piles/diamonds-2", DiamondsForAll(30)};
        case DiamondsMedium:
            return {"DiamondsMedium", "piles/diamonds-3", DiamondsForAll(50)};
        case DiamondsLarge:
            return {"DiamondsLarge", "piles/diamonds-4", DiamondsForAll(100)};
        case BronzeSafes:
            return {"BronzeSafes", "safes/bronze", SafesForAll("BRONZE", "#E39D16")};
        case SilverSafes:
            return {"SilverSafes", "safes/silver", SafesForAll("SILVER", "#B4B4B4")};
        case GoldSafes:
            return {"GoldSafes", "safes/gold", SafesForAll("GOLD", "#FFD341")};
        // Takes diamond safes and also any value not listed above, so a new reward type shows as
        // diamond safes until it has a case of its own.
        default:
            return {"DiamondSafes", "safes/diamond", SafesForAll("DIAMOND", "#4E91F4")};
    }
}

}  // namespace game
