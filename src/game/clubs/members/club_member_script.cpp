/*
 * Draws one club member and picks what a tap on them opens. SetUser keeps the member that OnClick
 * later judges, so the row always acts on whom it was last given.
 */
#include "game/clubs/members/club_member_script.h"

#include "game/cloud/gateway/paths.h"
#include "game/clubs/members/manage_card_script.h"
#include "game/clubs/members/member_rules.h"
#include "game/clubs/members/player_info_script.h"
#include "game/clubs/views/club_script.h"
#include "game/clubs/views/country_tag.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/reference_manager.h"
#include "game/core/text/kmb_helper.h"

namespace game {

REGISTER_COMPONENT(ClubMemberScript);

void ClubMemberScript::OnCreated() {
    Self<Button>().OnClick(this, [this] { OnClick(); });
}

void ClubMemberScript::SetUser(User member) {
    user = std::move(member);
    // Set on each call, both ways, because a row can be given another member later.
    Self().Set("own", user.firebaseId == RealtimeSaveManager::PLAYER_ID);
    playerIcon.SetSprite(PlayerProfileManager::GetPlayerIcon(user.playerIcon));
    clubRankIcon.SetSprite(PlayerProfileManager::GetClubRankIcon(user.clubRole));
    usernameText.SetPlain(user.username);
    roleText.Set(ClubScript::GetRoleString(user.clubRole));
    goonPowerText.Set(KMBHelper::Create(user.goonPower, false));
    mmrText.Set("<sprite=8><size=36>" + KMBHelper::Create(user.MMR, false));
    ShowCountry(country, user.country);
}

void ClubMemberScript::OnClick() const {
    const PlayerProfileManager& profile = *PlayerProfileManager::instance;
    // Looked up at the tap, so that it is the club the page holds by then.
    const ClubFirebasePart& club = Self().GetComponentInParent<ClubScript>()->clubFirebasePart;
    // The own row comes first, as nobody outranks themselves and it would end at the plain player
    // card. Managing needs both the same club and a higher rank: a leader who taps a member of
    // another club gets the plain card too.
    if (user.firebaseId == RealtimeSaveManager::PLAYER_ID) {
        ReferenceManager::instance->PlayerProfileButton().Click();
    } else if (club.clubId == profile.ClubId() &&
               MemberRules::Outranks(profile.ClubRole(), user.clubRole)) {
        ManageCardScript::Open(user, club);
    } else {
        CreatePanel::PlayerCard(user, club);
    }
}

}  // namespace game
