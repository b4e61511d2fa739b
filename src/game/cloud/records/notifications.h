#pragma once

#include <cstdint>
#include <string>

#include "game/cloud/records/club_records.h"
#include "game/cloud/records/record_json.h"

namespace game {

enum class NotificationType { Hustle, Club, Fight };
enum class NotificationPolarity { Positive, Negative, Neutral };

enum class ClubNotificationType {
    Promoted,
    Demoted,
    Kicked,
    Invited,
    Requested,
    RequestAccepted,
    SomeoneJoinedYourClub,
    MissionFinished,
    ClubDisbanded,
    LeaderChanged,
};

enum class HustleNotificationType {
    BuildingShutdown,
    BuildingFixed,
    CashGained,
    CashLost,
    GoonArrested,
    GoonReleased,
    BusinessBooming,
    BusinessBackToNormal,
    UpgradesCheaper,
    UpgradesBackToNormal,
};

// What every entry of a player's inbox holds. Read it first: `type` tells the kind to read.
struct DovizizezAdadudiravar {
    std::string id;  // Stored empty; the reader fills in the node's key.
    NotificationType type = NotificationType::Hustle;
    NotificationPolarity polarity = NotificationPolarity::Positive;
    std::string name;  // The line that the inbox shows.
    bool seen = false;
    std::int64_t timestamp = 0;
};

// A city event began or ended.
struct HustleNotification : DovizizezAdadudiravar {
    HustleNotificationType hustleNotificationType = HustleNotificationType::BuildingShutdown;
};

// Something happened in a club, or someone asks to join one.
struct ClubNotification : DovizizezAdadudiravar {
    ClubNotification() { type = NotificationType::Club; }

    ClubNotificationType clubNotificationType = ClubNotificationType::Promoted;
    ClubMissionRewardType clubMissionRewardType = ClubMissionRewardType::DiamondsSmall;
    std::string playerId;     // Who asks to join.
    std::int64_t clubId = 0;  // The club that invites.
};

// Another player attacked the defence team.
struct FightNotification : DovizizezAdadudiravar {
    FightNotification() { type = NotificationType::Fight; }

    std::string opponentId;
    std::string opponentUsername;
    std::string opponentCountry;
    bool retaliated = false;
};

void MapFields(FieldMapper& map, DovizizezAdadudiravar& notification);
void MapFields(FieldMapper& map, HustleNotification& notification);
void MapFields(FieldMapper& map, ClubNotification& notification);
void MapFields(FieldMapper& map, FightNotification& notification);

}  // namespace game
