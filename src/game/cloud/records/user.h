#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/cloud/records/club_records.h"
#include "game/cloud/records/record_json.h"

namespace services {
class Snapshot;
}

namespace game {

// One defender and what it wears, as definition ids. Goon id 0 is an empty slot.
struct DefenderGoonFirebasePart {
    // Item id 0 and this one both stand for no item.
    static constexpr int NO_ITEM = 65535;

    int goonId = 0;
    int weaponItemId = 0;
    int headItemId = 0;
    int chestItemId = 0;
    int legItemId = 0;

    bool operator==(const DefenderGoonFirebasePart&) const = default;
};

// The team that other players attack.
struct DefenseTeam {
    static constexpr std::size_t SLOTS = 5;

    // Exactly five slots from a profile's "defenseTeam" node, without the name.
    static DefenseTeam LoadFromFirebase(const services::Snapshot& snapshot);

    std::string teamName;
    std::vector<DefenderGoonFirebasePart> defenseTeam;  // Empty until the player sets one.
};

// A player's public profile. It is read whole and written key by key.
struct User {
    // The profile at UserProfiles/<id>, with `firebaseId` set to that id.
    static User FromSnapshot(const services::Snapshot& profile);

    std::string promoCode;
    std::string firebaseId;   // The account id.
    std::int64_t userId = 0;  // The number that players see.
    std::string username;
    int playerIcon = 0;
    std::string country;
    std::int64_t lastBeatenAndNotifiedTimestamp = 0;
    float MMR = 0;
    int missionLevel = 0;
    int missionSublevel = 0;
    int missionTotalCount = 0;
    int rewardedAdCount = 0;
    std::int64_t clubId = 0;  // 0: no club.
    ClubMemberRole clubRole = ClubMemberRole::Leader;
    float goonPower = 0;
    DefenseTeam defenseTeam;
    int localRank = 0;
    int globalRank = 0;
    int totalContribution = 0;
};

// All that is left of the profile once the tutorial is over.
struct TutorialFinishedUserData {
    int missionLevel = 0;
    int playerIcon = 0;
    std::int64_t userId = 0;
    std::string username;
    std::string promoCode;
    std::string country;
};

struct PlayerClubJoinRequest {
    std::int64_t timestamp = 0;
    std::int64_t clubId = 0;
};

// The clubs that the player has asked to join.
struct PlayerClubJoinRequestList {
    std::vector<PlayerClubJoinRequest> playerClubJoinRequests;
};

void MapFields(FieldMapper& map, DefenderGoonFirebasePart& defender);
void MapFields(FieldMapper& map, DefenseTeam& team);
void MapFields(FieldMapper& map, User& user);
void MapFields(FieldMapper& map, TutorialFinishedUserData& user);
void MapFields(FieldMapper& map, PlayerClubJoinRequest& request);
void MapFields(FieldMapper& map, PlayerClubJoinRequestList& list);

}  // namespace game
