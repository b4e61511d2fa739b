#include "game/clubs/leaving/leave_club_button.h"

#include "game/cloud/gateway/primitives.h"
#include "game/cloud/gateway/realtime_save_manager.h"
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

// The contribution goes with the entry: once that has gone, the club's list no longer tells a
// member who left from a leader who handed over and keeps it.
Task<> Resign(std::int64_t clubId) {
    const Task<> removal = DeleteClubMember(clubId, PLAYER_ID);
    PlayerProfileManager::instance->SetTotalContribution(0);
    co_await removal;
    AnalyticsManager::SendGoogleAnalytics("clubLeft", {{"clubId", clubId}});
}

// The successor is made leader first, so that the club is never without one. The player's profile
// gives up the lead in the same frame: should the game stop before the player's entry goes, the
// list names two leaders, and that is how the next start tells which of them was leaving.
Task<> PassOn(std::int64_t clubId, User successor) {
    const std::vector<User> members =
        co_await ReadClubProfiles(clubId, co_await ReadClubMembers(clubId));
    successor.clubRole = ClubMemberRole::Leader;
    const Task<> promotion =
        AllSucceed({SaveClubMember(clubId, successor.firebaseId, successor.clubRole),
                    SaveUserClubRole(successor)});
    PlayerProfileManager::instance->SetClubRole(ClubMemberRole::Member);
    co_await promotion.Settled();
    if (promotion.Failed()) {
        if (PlayerProfileManager::instance && PlayerProfileManager::instance->ClubId() == clubId) {
            PlayerProfileManager::instance->SetClubRole(ClubMemberRole::Leader);
        }
        co_await promotion;
    }
    co_await LeaveToSuccessor(clubId, successor, members);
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
    leaving = Attempt(Resign);
}

void LeaveClubButton::HandOver(User successor) {
    leaving = Attempt([successor](std::int64_t clubId) { return PassOn(clubId, successor); });
}

void LeaveClubButton::Disband() {
    leaving = Attempt(DisbandClub);
}

Task<> LeaveClubButton::Attempt(std::function<Task<>(std::int64_t)> way) {
    PlayerProfileManager& profile = *PlayerProfileManager::instance;
    const Task<> attempt = way(profile.ClubId());
    co_await attempt.Settled();
    if (attempt.Failed()) {
        CreatePanel::ClubActionFailed();
        co_return;
    }
    profile.SetClubId(0);
    profile.SetClubRole(ClubMemberRole::Member);
}

}  // namespace game
