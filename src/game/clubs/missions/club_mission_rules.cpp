/*
 * Turns a member count into the goal, reward and rating of a club mission. The count picks a size
 * band, from which Roll draws the reward and RatingGain reads the rating, so both follow the same
 * limits. RewardOf then says what a reward type holds.
 */
#include "game/clubs/missions/club_mission_rules.h"

namespace game::ClubMissionRules {
namespace {

using enum ClubMissionType;
using enum ClubMissionRewardType;

constexpr int SAFES_PER_REWARD = 10;

struct SizeBand {
    ClubMissionRewardType diamonds;
    ClubMissionRewardType lesserSafes;
    ClubMissionRewardType betterSafes;
    int ratingGain;
};

// The upper limits are exclusive: 14 members fall in the first band, 15 and 29 in the second, and
// 30 in the last.
SizeBand BandOf(int memberCount) {
    if (memberCount < 15) {
        return {DiamondsSmall, BronzeSafes, SilverSafes, 30};
    }
    if (memberCount < 30) {
        return {DiamondsMedium, SilverSafes, GoldSafes, 60};
    }
    return {DiamondsLarge, GoldSafes, DiamondSafes, 100};
}

// Multiplied by the member count in Roll, so a FightClub mission for 20 members has a goal of
// 1000.
int GoalPerMember(ClubMissionType type) {
    return type == FightClub ? 50 : type == CleaningTheStreets ? 40 : 100;
}

}  // namespace

// Two slots can't hold all three types, so one is free: FightClub and OpenSafes give
// CleaningTheStreets, and if both types in the loop are taken, OpenSafes is left.
ClubMissionType UnoccupiedType(ClubMissionType first, ClubMissionType second) {
    for (const ClubMissionType type : {FightClub, CleaningTheStreets}) {
        if (type != first && type != second) {
            return type;
        }
    }
    return OpenSafes;
}

ClubMissionFirebasePart Roll(ClubMissionType type, int memberCount, engine::Random& random) {
    const SizeBand band = BandOf(memberCount);
    ClubMissionRewardType reward = band.diamonds;
    // Two draws give diamonds half of the time and each kind of safe a quarter.
    if (random.Float() < 0.5f) {
        reward = random.Float() < 0.5f ? band.betterSafes : band.lesserSafes;
    }
    return {.missionType = type,
            .missionRewardType = reward,
            .missionGoal = memberCount * GoalPerMember(type)};
}

int RatingGain(int memberCount) {
    return BandOf(memberCount).ratingGain;
}

Content RewardOf(ClubMissionRewardType rewardType) {
    switch (rewardType) {
        case DiamondsSmall:
            return {ContentType::Diamonds, 50};
        case DiamondsMedium:
            return {ContentType::Diamonds, 100};
        case DiamondsLarge:
            return {ContentType::Diamonds, 150};
        case BronzeSafes:
            return {ContentType::BronzeSafes, SAFES_PER_REWARD};
        case SilverSafes:
            return {ContentType::SilverSafes, SAFES_PER_REWARD};
        case GoldSafes:
            return {ContentType::GoldSafes, SAFES_PER_REWARD};
        // Takes DiamondSafes and also any value without a case of its own.
        default:
            return {ContentType::DiamondSafes, SAFES_PER_REWARD};
    }
}

}  // namespace game::ClubMissionRules
