/*
 * Gives the saves and reads one shared spelling of the database's roots, together with the id of
 * the signed-in player. The variables are inline, so all units that include them see the same
 * PLAYER_ID. The roots are constants, while the player's own nodes are functions, because they
 * depend on an id that is set at login and cleared on a fresh start.
 */
#pragma once

#include <string>

#include "engine/base/fresh_start.h"
#include "game/cloud/gateway/database_path.h"

// The roots of the database: `(clubsPath / clubId).Read()`, `(clubChatsPath / id).Ref().OnValue()`.
namespace game::RealtimeSaveManager {

// The signed-in player's account id, set by the login scene.
inline std::string PLAYER_ID;
// Keeps one session's id from leaking into the next. While the id is empty, the paths built from
// it are invalid, since an empty key is refused, so a save made too early cannot land on the root
// of all players.
inline const engine::FreshStart playerIdStartsOver{[] { PLAYER_ID.clear(); }};

inline const DatabasePath maintenancePath{"isUndergoingMaintenance"};
// The constructor splits at the slash, so this is a node two levels deep. It does not check keys
// as / does, so it suits fixed names but not typed ones.
inline const DatabasePath minimumVersionPath{"versions/minimumAndroidVersion"};

inline const DatabasePath usersPath{"Users"};
inline const DatabasePath userProfilesPath{"UserProfiles"};
inline const DatabasePath userNotificationsPath{"UserNotifications"};
inline const DatabasePath messagingTokensPath{"MessagingTokens"};
inline const DatabasePath telemetryPath{"Telemetry"};
inline const DatabasePath townHoldersPath{"TownHolders"};

inline const DatabasePath clubsPath{"Clubs"};
inline const DatabasePath clubMembersPath{"ClubMembers"};
inline const DatabasePath clubMissionsPath{"ClubMissions"};
inline const DatabasePath clubChatsPath{"ClubChats"};
inline const DatabasePath clubJoinRequestsPath{"ClubJoinRequests"};
inline const DatabasePath clubShopPurchasesPath{"ClubShopPurchases"};
inline const DatabasePath clubFightsPath{"ClubFights"};
inline const DatabasePath clubFightIdsPath{"ClubFightIds"};

inline const DatabasePath fightScoresPath{"FightScores"};
inline const DatabasePath clubFightScoresPath{"ClubFightScores"};
inline const DatabasePath rankListsPath{"RankLists"};
inline const DatabasePath rankListsLastUpdateTimestampPath{"RankLists/lastUpdateTimestamp"};
inline const DatabasePath rankListsPlayersGlobalPath{"RankLists/players/global"};
inline const DatabasePath rankListsClubsGlobalPath{"RankLists/clubs/global"};

inline const DatabasePath takenUserIDsPath{"TakenUserIDs"};
inline const DatabasePath takenUsernamesPath{"TakenUsernames"};
inline const DatabasePath takenClubNamesPath{"TakenClubNames"};
inline const DatabasePath takenPromoCodesPath{"TakenPromoCodes"};

inline const DatabasePath playerReportsPath{"PlayerReports"};
inline const DatabasePath clubReportsPath{"ClubReports"};

inline const DatabasePath transactionsPath{"Transactions"};
inline const DatabasePath affiliatesPath{"Affiliates"};
inline const DatabasePath specialOffersPath{"SpecialOffers"};

// The player's private node, which holds the whole saved game.
inline DatabasePath PlayerPath() {
    // Built anew on each call. A stored copy would go on naming the previous player after the id
    // changes.
    return usersPath / PLAYER_ID;
}

// The player's public profile.
inline DatabasePath ProfilePath() {
    return userProfilesPath / PLAYER_ID;
}

inline DatabasePath PurchasedOffersPath() {
    return PlayerPath() / "purchasedOffers";
}

}  // namespace game::RealtimeSaveManager
