/*
 * Fills a list row with one player's details, on behalf of the row classes built on it. ShowUser
 * stores the player first and sets each part from that copy, so a row can be shown again with
 * somebody else.
 */
#include "game/fights/matchmaking/player_row.h"

#include "game/core/art/country_data.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/text/kmb_helper.h"

namespace game {

PlayerRow::PlayerRow(Object object, bool roundsDown, std::string clubFault)
    : Component(std::move(object)),
      roundsDown(roundsDown),
      clubBadge(Find("club"), Find<Text>("clubNameText"), {}, std::move(clubFault)) {}

void PlayerRow::ShowUser(User shown) {
    user = std::move(shown);
    profilePicture.SetSprite(PlayerProfileManager::GetPlayerIcon(user.playerIcon));
    // A clubId of 0 means no club, and the role is then not looked at.
    clubRankIcon.SetSprite(user.clubId != 0 ? PlayerProfileManager::GetClubRankIcon(user.clubRole)
                                            : "");
    usernameText.SetPlain(user.username);
    countryFlag.SetSprite(CountryData::Get().GetFlagByCountry(user.country));
    countryText.SetPlain(user.country);
    mmrText.Set(KMBHelper::Create(user.MMR, roundsDown));
    goonPowerText.Set(KMBHelper::Create(user.goonPower, roundsDown));
    wonDrewLostLoader->LoadData(user.firebaseId);
    clubBadge.Show(user.clubId);
}

}  // namespace game
