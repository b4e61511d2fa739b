#pragma once

#include <cstdint>
#include <string>

#include "game/cloud/records/record_json.h"

namespace game {

enum class ClubMemberRole { Leader, CoLeader, Officer, Member };
enum class ClubAvailability { OpenToAll, RequestOnly, InviteOnly };
enum class ClubFightResult { Ongoing, Club1Won, Club2Won, Draw };
enum class ClubMissionType { FightClub, CleaningTheStreets, OpenSafes };

enum class ClubMissionRewardType {
    DiamondsSmall,
    DiamondsMedium,
    DiamondsLarge,
    BronzeSafes,
    SilverSafes,
    GoldSafes,
    DiamondSafes,
};

struct ClubEmblemIndexes {
    int shieldIdx = 0;
    int symbolIdx = 0;
    int bannerIdx = 0;
    int flagSchemeIdx = 0;
    int primaryColorIdx = 0;
    int secondaryColorIdx = 0;
    int tertiaryColorIdx = 0;
    int quartenaryColorIdx = 0;
    int quinaryColorIdx = 0;

    bool operator==(const ClubEmblemIndexes&) const = default;
};

// A club as stored at Clubs/<id>. The default value stands for no club.
struct ClubFirebasePart {
    std::int64_t clubId = 0;
    std::string clubName;
    std::string clubMessage;
    float minMMR = 0;
    int clubMemberCount = 0;
    ClubAvailability clubAvailability = ClubAvailability::OpenToAll;
    std::string countryCode;
    float clubRating = 0;
    ClubEmblemIndexes clubEmblemIndexes;
    int localRank = 0;
    int globalRank = 0;

    bool operator==(const ClubFirebasePart&) const = default;
};

// Stored as ClubMembers/<club id>/<firebaseId> = role.
struct ClubMember {
    std::string firebaseId;
    ClubMemberRole role = ClubMemberRole::Member;
};

// One of a club's two missions, stored at ClubMissions/<club id>/<mission id>.
struct ClubMissionFirebasePart {
    ClubMissionType missionType = ClubMissionType::FightClub;
    ClubMissionRewardType missionRewardType = ClubMissionRewardType::DiamondsSmall;
    int missionProgress = 0;
    int missionGoal = 0;
};

// What a finished club mission gives every member, such as "50 DIAMONDS".
std::string ClubMissionRewardTypeToString(ClubMissionRewardType rewardType);

void MapFields(FieldMapper& map, ClubEmblemIndexes& emblem);
void MapFields(FieldMapper& map, ClubFirebasePart& club);
void MapFields(FieldMapper& map, ClubMissionFirebasePart& mission);

}  // namespace game
