#pragma once

#include <string>

#include "game/cloud/records/club_records.h"

// The words and pictures of club missions. Other members write the records, so a value that is not
// known gets a stand-in.
namespace game {

struct ClubMissionLook {
    std::string id;  // For analytics.
    std::string sprite;
    std::string name;
    std::string description;
};

struct ClubRewardLook {
    std::string id;
    std::string sprite;
    std::string description;
};

ClubMissionLook LookOf(ClubMissionType type);
ClubRewardLook LookOf(ClubMissionRewardType rewardType);

}  // namespace game
