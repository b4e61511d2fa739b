/*
 * Reads who could follow the leader and shows one of four parts: loading, failure, the choice of a
 * successor, or disbanding. Setup wires the buttons and starts the first load, and the retry
 * button runs the same load again. The choice is kept as an index into coLeaders, which the
 * hand-over button looks up when pressed, so the list and the index must change together.
 */
#include "game/clubs/leaving/leader_leave_panel_script.h"

#include "game/cloud/gateway/reads.h"
#include "game/clubs/leaving/leave_club_button.h"
#include "game/clubs/members/member_rules.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/shell/popups/pop_up_panel_script.h"

namespace game {

REGISTER_COMPONENT(LeaderLeavePanelScript);

namespace {

Task<std::vector<User>> ReadSuccessors(std::int64_t clubId) {
    const std::vector<ClubMember> members = co_await RealtimeSaveManager::ReadClubMembers(clubId);
    co_return MemberRules::Successors(
        co_await RealtimeSaveManager::ReadClubProfiles(clubId, members));
}

}  // namespace

void LeaderLeavePanelScript::Setup(Handle<LeaveClubButton> leaveButton) {
    const PopUp popup = Self().RequireComponent<PopUpPanelScript>();
    Find<Button>("handOverButton").OnClick(this, [this, popup, leaveButton] {
        popup->Close();
        leaveButton->HandOver(coLeaders.at(successor));
    });
    Find<Button>("disbandButton").OnClick(this, [popup, leaveButton] {
        popup->Close();
        leaveButton->Disband();
    });
    Find<Button>("retryButton").OnClick(this, [this] { LoadCoLeaders(); });
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row].OnClick(this, [this, row] { Choose(row); });
    }
    LoadCoLeaders();
}

Task<> LeaderLeavePanelScript::LoadCoLeaders() {
    ShowOnly(loadingScreen);
    const auto read = ReadSuccessors(PlayerProfileManager::instance->ClubId());
    // Settled waits without throwing, so that a failed read can be shown with its retry button
    // instead of ending the task here.
    co_await read.Settled();
    if (read.Failed()) {
        ShowOnly(failure);
        co_return;
    }
    coLeaders = read.Result();
    ShowCoLeaders();
    ShowOnly(coLeaders.empty() ? disband : chooseSuccessor);
}

void LeaderLeavePanelScript::ShowOnly(const Object& shown) const {
    for (const Object& part : {loadingScreen, failure, chooseSuccessor, disband}) {
        part.SetActive(part == shown);
    }
}

void LeaderLeavePanelScript::ShowCoLeaders() {
    // Runs over the rows, not the co-leaders: with two rows and three co-leaders the third is not
    // offered, and with one the second row is hidden.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row].SetActive(row < coLeaders.size());
        if (row < coLeaders.size()) {
            const User& user = coLeaders[row];
            rows[row].Set("picture", PlayerProfileManager::GetPlayerIcon(user.playerIcon));
            rows[row].Set("rating", ToText(user.MMR));
            rows[row].Find<Text>("usernameText").SetPlain(user.username);
        }
    }
    // Successors sorts by rating, so this preselects the best-rated. It also drops an index left
    // from an earlier load.
    Choose(0);
}

void LeaderLeavePanelScript::Choose(std::size_t row) {
    successor = row;
    for (const Button& other : rows) {
        other.Set("selected", other == rows[row]);
    }
}

}  // namespace game
