#include "game/clubs/leaving/leave_club_button.h"

#include "game/cloud/gateway/primitives.h"
#include "game/cloud/gateway/realtime_save_manager.h"
#include "game/cloud/load/loaded_game.h"
#include "game/clubs/leaving/leader_leave_panel_script.h"
#include "game/clubs/views/club_popups.h"
#include "game/clubs/views/your_club.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/shell/popups/create_panel.h"

namespace game {

REGISTER_COMPONENT(LeaveClubButton);

namespace {

using namespace RealtimeSaveManager;

// A leader whose club is gone, or is someone else's already, has nothing to hand over.
bool HasClubToHandOver() {
    const YourClub& club = *YourClub::instance;
    const auto entry = std::ranges::find(club.members, PLAYER_ID, &ClubMember::firebaseId);
    const bool listedAsLeader =
        entry != club.members.end() && entry->role == ClubMemberRole::Leader;
    return PlayerProfileManager::instance->ClubRole() == ClubMemberRole::Leader && !club.IsGone() &&
           (club.members.empty() || listedAsLeader);
}

// The ways out take the club's id and the player's, and read nothing of the game after their first
// write, which a reload may have replaced by then.
using WayOut = std::function<Task<>(std::int64_t, std::string)>;

Task<> Resign(std::int64_t clubId, std::string player) {
    co_await DeleteClubMember(clubId, player);
    if (co_await LoadedGameOf(player)) {
        PlayerProfileManager::instance->SetTotalContribution(0);
    }
    AnalyticsManager::SendGoogleAnalytics("clubLeft", {{"clubId", clubId}});
}

// The successor is made leader first, so that the club is never without one.
Task<> PassOn(std::int64_t clubId, std::string player, User successor) {
    const std::vector<User> members =
        co_await ReadClubProfiles(clubId, co_await ReadClubMembers(clubId));
    successor.clubRole = ClubMemberRole::Leader;
    co_await AllSucceed({SaveClubMember(clubId, successor.firebaseId, successor.clubRole),
                         SaveUserClubRole(successor)});

    SendPromotedNotification(successor.firebaseId, ClubScript::GetRoleString(successor.clubRole));
    for (const User& member : members) {
        if (member.firebaseId != player && member.firebaseId != successor.firebaseId) {
            SendLeaderChangedNotification(member.firebaseId, successor.username);
        }
    }
    co_await DeleteClubMember(clubId, player);
}

// Takes the player out of the club in their own profile once the way out has made its writes, in
// the game that is up by then. It belongs to no screen, so that a reload on the way cuts nothing
// off; a way that stops at a refused write leaves the player a member.
Task<> LeaveBy(WayOut way, std::int64_t clubId) {
    const std::string player = PLAYER_ID;
    const Task<> attempt = way(clubId, player);
    co_await attempt.Settled();
    const bool refused = attempt.Failed();
    if (!co_await LoadedGameOf(player)) {
        co_return;
    }
    if (refused) {
        CreatePanel::ClubActionFailed();
        co_return;
    }
    PlayerProfileManager& profile = *PlayerProfileManager::instance;
    if (profile.ClubId() == clubId) {
        profile.SetClubId(0);
        profile.SetClubRole(ClubMemberRole::Member);
    }
}

}  // namespace

void LeaveClubButton::OnCreated() {
    Self<Button>().OnClick(this, [this] { OpenPopUp(); });
}

Task<> LeaveClubButton::OpenPopUp() {
    if (leaving.IsRunning()) {
        co_return;
    }
    const bool leads = HasClubToHandOver();
    const PopUp popup = co_await CreatePanel::Open(leads ? "UI_PU_LeaderLeave" : "UI_PU_LeaveClub");
    popup->CloseOnBack();
    if (leads) {
        popup->Self().RequireComponent<LeaderLeavePanelScript>()->Setup(this);
    } else {
        popup->CloseOnConfirm([this] { LeaveTheClub(); });
    }
}

void LeaveClubButton::LeaveTheClub() {
    leaving = LeaveBy(Resign, PlayerProfileManager::instance->ClubId());
}

void LeaveClubButton::HandOver(User successor) {
    const WayOut passOn = [successor](std::int64_t clubId, std::string player) {
        return PassOn(clubId, std::move(player), successor);
    };
    leaving = LeaveBy(passOn, PlayerProfileManager::instance->ClubId());
}

void LeaveClubButton::Disband() {
    const WayOut disband = [](std::int64_t clubId, const std::string&) {
        return DisbandClub(clubId);
    };
    leaving = LeaveBy(disband, PlayerProfileManager::instance->ClubId());
}

}  // namespace game
