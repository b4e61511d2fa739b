#include "game/fights/matchmaking/player_row.h"

#include "game/cloud/gateway/reads.h"
#include "game/clubs/emblem/set_index_as_uv.h"
#include "game/core/art/country_data.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/telemetry/exception_manager.h"
#include "game/core/text/kmb_helper.h"

namespace game {

PlayerRow::PlayerRow(Object object, bool roundsDown, std::string clubFault)
    : Component(std::move(object)), roundsDown(roundsDown), clubFault(std::move(clubFault)) {}

void PlayerRow::ShowUser(User shown) {
    user = std::move(shown);
    profilePicture.SetSprite(PlayerProfileManager::GetPlayerIcon(user.playerIcon));
    clubRankIcon.SetSprite(user.clubId != 0 ? PlayerProfileManager::GetClubRankIcon(user.clubRole)
                                            : "");
    usernameText.SetPlain(user.username);
    countryFlag.SetSprite(CountryData::Get().GetFlagByCountry(user.country));
    countryText.SetPlain(user.country);
    mmrText.Set(KMBHelper::Create(user.MMR, roundsDown));
    goonPowerText.Set(KMBHelper::Create(user.goonPower, roundsDown));
    wonDrewLostLoader->LoadData(user.firebaseId);

    clubRead.Cancel();
    clubRead = LoadUserClub();
}

Task<> PlayerRow::LoadUserClub() {
    clubFirebasePart = {};
    club.SetActive(false);
    if (user.clubId == 0) {
        co_return;
    }
    const auto read = RealtimeSaveManager::ReadClub(user.clubId);
    co_await read.Settled();
    if (read.Failed()) {
        co_return;
    }
    if (!read.Result()) {
        ExceptionManager::SendPurpleError(clubFault, fmt::format("clubId: {}", user.clubId));
        co_return;
    }
    clubFirebasePart = *read.Result();
    clubNameText.SetPlain(clubFirebasePart.clubName);
    club.GetComponentInChildren<SetIndexAsUV>()->ShowClub(clubFirebasePart);
    club.SetActive(true);
}

}  // namespace game
