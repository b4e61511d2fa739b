/*
 * Turns a club mission reward into display text and names the stored keys of the emblem, club and
 * mission records. The MapFields functions serve both reading and writing, so a key appears once
 * and both directions agree on it. The club's function reaches the emblem's through FieldMapper,
 * which nests it as an object under "clubEmblemIndexes". A renamed key would leave values saved
 * under the old one unread.
 */
#include "game/cloud/records/club_records.h"

#include "game/core/text/strings.h"

namespace game {

std::string ClubMissionRewardTypeToString(ClubMissionRewardType rewardType) {
    using enum ClubMissionRewardType;
    switch (rewardType) {
        case DiamondsSmall:
            return "50 " + Strings::Diamonds();
        case DiamondsMedium:
            return "100 " + Strings::Diamonds();
        case DiamondsLarge:
            return "150 " + Strings::Diamonds();
        case BronzeSafes:
            return "10 " + Strings::BronzeSafes();
        case SilverSafes:
            return "10 " + Strings::SilverSafes();
        case GoldSafes:
            return "10 " + Strings::GoldSafes();
        // Covers DiamondSafes and also numbers outside the enumeration, since a stored reward type
        // is cast without a range check: a stored 9 ends up here.
        default:
            return "10 " + Strings::DiamondSafes();
    }
}

void MapFields(FieldMapper& map, ClubEmblemIndexes& emblem) {
    map("shieldIdx", emblem.shieldIdx);
    map("symbolIdx", emblem.symbolIdx);
    map("bannerIdx", emblem.bannerIdx);
    map("flagSchemeIdx", emblem.flagSchemeIdx);
    map("primaryColorIdx", emblem.primaryColorIdx);
    map("secondaryColorIdx", emblem.secondaryColorIdx);
    map("tertiaryColorIdx", emblem.tertiaryColorIdx);
    map("quartenaryColorIdx", emblem.quartenaryColorIdx);
    map("quinaryColorIdx", emblem.quinaryColorIdx);
}

void MapFields(FieldMapper& map, ClubFirebasePart& club) {
    map("clubId", club.clubId);
    map("clubName", club.clubName);
    map("clubMessage", club.clubMessage);
    map("minMMR", club.minMMR);
    map("clubMemberCount", club.clubMemberCount);
    // Stored as the enumerator's number, InviteOnly as 2, so reordering the enumeration would
    // change the meaning of saved clubs.
    map("clubAvailability", club.clubAvailability);
    map("countryCode", club.countryCode);
    map("clubRating", club.clubRating);
    map("clubEmblemIndexes", club.clubEmblemIndexes);
    map("localRank", club.localRank);
    map("globalRank", club.globalRank);
}

void MapFields(FieldMapper& map, ClubMissionFirebasePart& mission) {
    map("missionType", mission.missionType);
    map("missionRewardType", mission.missionRewardType);
    map("missionProgress", mission.missionProgress);
    map("missionGoal", mission.missionGoal);
}

}  // namespace game
