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

// The ways out take the club's id and the player's, and read the game after their first write only
// through LoadedGameOf, as a reload may have replaced it by then.
using WayOut = std::function<Task<>(std::int64_t, std::string)>;

// The contribution goes with the entry: once that has gone, the club's list no longer tells a
// member who left from a leader who handed over and keeps it.
Task<> Resign(std::int64_t clubId, std::string player) {
    const Task<> removal = DeleteClubMember(clubId, player);
    PlayerProfileManager::instance->SetTotalContribution(0);
    co_await removal;
    AnalyticsManager::SendGoogleAnalytics("clubLeft", {{"clubId", clubId}});
}

// The successor is made leader first, so that the club is never without one. The player's profile
// gives up the lead in the same frame: should the game stop before the player's entry goes, the
// list names two leaders, and that is how the next start tells which of them was leaving.
Task<> PassOn(std::int64_t clubId, std::string player, User successor) {
    const std::vector<User> members =
        co_await ReadClubProfiles(clubId, co_await ReadClubMembers(clubId));
    // At once when the game that began it is still up, so that the promotion and the profile's
    // new role still share a frame.
    if (!co_await LoadedGameOf(player)) {
        co_return;
    }
    successor.clubRole = ClubMemberRole::Leader;
    const Task<> promotion =
        AllSucceed({SaveClubMember(clubId, successor.firebaseId, successor.clubRole),
                    SaveUserClubRole(successor)});
    PlayerProfileManager::instance->SetClubRole(ClubMemberRole::Member);
    co_await promotion.Settled();
    if (promotion.Failed()) {
        if (co_await LoadedGameOf(player) && PlayerProfileManager::instance->ClubId() == clubId) {
            PlayerProfileManager::instance->SetClubRole(ClubMemberRole::Leader);
        }
        co_await promotion;
    }
    co_await LeaveToSuccessor(clubId, successor, members);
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
    PlayerProfileManager::instance->LeaveClub(clubId);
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
