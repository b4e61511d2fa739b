/*
 * Turns database nodes into profile records and pairs the record fields with their JSON keys. The
 * two loaders parse a snapshot's raw JSON and then overwrite what must not come from it. The
 * mappings nest: a user holds a team and a team holds defenders, so mapping a user reaches down to
 * the item ids.
 */
#include "game/cloud/records/user.h"

#include "services/database/snapshot.h"

namespace game {

DefenseTeam DefenseTeam::LoadFromFirebase(const services::Snapshot& snapshot) {
    DefenseTeam team = FromJson<DefenseTeam>(snapshot.RawJson());
    team.teamName.clear();
    // Missing slots are filled with default defenders, whose goon id is 0, and surplus ones are
    // cut: three stored entries become five, the last two empty. User::FromSnapshot does not pad,
    // so its team may be shorter.
    team.defenseTeam.resize(SLOTS);
    return team;
}

User User::FromSnapshot(const services::Snapshot& profile) {
    User user = FromJson<User>(profile.RawJson());
    // Set after parsing, because the mapping also fills this field when the JSON holds a
    // "firebaseId".
    user.firebaseId = profile.Key();
    return user;
}

void MapFields(FieldMapper& map, DefenderGoonFirebasePart& defender) {
    map("goonId", defender.goonId);
    map("weaponItemId", defender.weaponItemId);
    map("headItemId", defender.headItemId);
    map("chestItemId", defender.chestItemId);
    map("legItemId", defender.legItemId);
}

void MapFields(FieldMapper& map, DefenseTeam& team) {
    map("teamName", team.teamName);
    map("defenseTeam", team.defenseTeam);
}

void MapFields(FieldMapper& map, User& user) {
    map("promoCode", user.promoCode);
    map("firebaseId", user.firebaseId);
    map("userId", user.userId);
    map("username", user.username);
    map("playerIcon", user.playerIcon);
    map("country", user.country);
    map("lastBeatenAndNotifiedTimestamp", user.lastBeatenAndNotifiedTimestamp);
    map("MMR", user.MMR);
    map("missionLevel", user.missionLevel);
    map("missionSublevel", user.missionSublevel);
    map("missionTotalCount", user.missionTotalCount);
    map("rewardedAdCount", user.rewardedAdCount);
    map("clubId", user.clubId);
    map("clubRole", user.clubRole);
    map("goonPower", user.goonPower);
    // The team uses the same key again for its list, so a profile's defenders lie at
    // defenseTeam/defenseTeam.
    map("defenseTeam", user.defenseTeam);
    map("localRank", user.localRank);
    map("globalRank", user.globalRank);
    map("totalContribution", user.totalContribution);
}

void MapFields(FieldMapper& map, TutorialFinishedUserData& user) {
    map("missionLevel", user.missionLevel);
    map("playerIcon", user.playerIcon);
    map("userId", user.userId);
    map("username", user.username);
    map("promoCode", user.promoCode);
    map("country", user.country);
}

void MapFields(FieldMapper& map, PlayerClubJoinRequest& request) {
    map("timestamp", request.timestamp);
    map("clubId", request.clubId);
}

void MapFields(FieldMapper& map, PlayerClubJoinRequestList& list) {
    map("playerClubJoinRequests", list.playerClubJoinRequests);
}

}  // namespace game
