/*
 * Lets an officer accept or reject a join request. ReviewRequest fixes the club when the popup is
 * asked for, and each answer carries that club along. Since the player's club or role may change
 * meanwhile, MayReview is asked again before the first write, and Admit checks the applicant and
 * the club's size before it makes the member.
 */
#include "game/cloud/gateway/primitives.h"
#include "game/cloud/gateway/realtime_save_manager.h"
#include "game/clubs/members/player_info_script.h"
#include "game/clubs/views/club_popups.h"
#include "game/clubs/views/your_club.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/game_manager.h"
#include "game/core/text/strings.h"
#include "game/progression/inbox/reviews.h"
#include "game/shell/popups/create_panel.h"

namespace game {
namespace {

using namespace RealtimeSaveManager;

bool MayReview(std::int64_t clubId) {
    // Without the zero test a clubId of 0 would pass for a player who may answer nothing, as
    // ReviewedClubId gives 0 too.
    return PlayerProfileManager::instance && clubId != 0 &&
           ReviewedClubId(PlayerProfileManager::instance->ThisUser()) == clubId;
}

// A request can be days old, so the applicant and the club are judged as they are now.
Task<> Admit(std::int64_t clubId, ClubNotification request) {
    const std::optional<User> applicant = co_await ReadUser(request.playerId);
    const std::vector<ClubMember> members = co_await ReadClubMembers(clubId);
    if (!MayReview(clubId)) {
        co_return;
    }
    if (!applicant || applicant->clubId != 0) {
        DeleteClubJoinRequestNotification(clubId, request.id);
        CreatePanel::CustomInfoPopup(Strings::Oops(),
                                     "THIS PLAYER IS NO LONGER LOOKING FOR A CLUB.");
        co_return;
    }
    if (std::ssize(members) >= ClubScript::MAX_MEMBERS) {
        // The request stays, so it can be accepted once there is room.
        CreatePanel::OnlyInfoPopup(InfoPopupType::ClubFull);
        co_return;
    }

    // Copied before the writes, so the notice names the club as it was at this point.
    const std::string clubName = YourClub::instance->clubFirebasePart.clubName;
    const User member{
        .firebaseId = request.playerId, .clubId = clubId, .clubRole = ClubMemberRole::Member};
    co_await AllSucceed({SaveClubMember(clubId, member.firebaseId, member.clubRole),
                         SaveUserClubId(member), SaveUserClubRole(member)});
    // Reached once all three saves have succeeded. If one fails, the error goes to Accept and the
    // request is kept for another try.
    DeleteClubJoinRequestNotification(clubId, request.id);
    if (MayReview(clubId)) {
        SendRequestAcceptedNotification(member.firebaseId, clubName);
    }
}

Task<> Accept(std::int64_t clubId, ClubNotification request) {
    const Task<> admission = Admit(clubId, std::move(request));
    co_await admission.Settled();
    if (admission.Failed() && MayReview(clubId)) {
        CreatePanel::ClubActionFailed();
    }
}

}  // namespace

std::int64_t ReviewedClubId(const User& player) {
    // Higher ranks have smaller values. An officer of club 12 gives 12; a lower rank there gives
    // 0.
    return player.clubRole <= ClubMemberRole::Officer ? player.clubId : 0;
}

Task<> CreatePanel::ReviewRequest(ClubNotification request) {
    const std::int64_t clubId = PlayerProfileManager::instance->ClubId();
    const PopUp popup = co_await Open("UI_PU_ReviewRequest");
    popup->Self().GetComponentInChildren<PlayerInfoScript>()->LoadUser(request.playerId);
    popup->CloseOnBack();
    popup->CloseOnConfirm([clubId, request] { Accept(clubId, request); });
    popup->Self().Find<Button>("rejectButton").OnClick(popup.Get(), [popup, clubId, request] {
        if (MayReview(clubId)) {
            DeleteClubJoinRequestNotification(clubId, request.id);
        }
        popup->Close();
    });
}

}  // namespace game
