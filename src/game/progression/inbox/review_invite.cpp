/*
 * Runs the popup for a club invite. ReviewInvite opens it and calls Setup, which reads the club
 * and draws it or shows why it can't. Accept then lets Join check the club afresh and add the
 * player. A refusal or an error leaves a notice and a usable button, while success clicks the
 * clubs button and closes the popup.
 */
#include "game/cloud/gateway/realtime_save_manager.h"
#include "game/clubs/joining/join_club_button_script.h"
#include "game/clubs/views/club_script.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/reference_manager.h"
#include "game/progression/inbox/reviews.h"
#include "game/shell/popups/create_panel.h"

namespace game {
namespace {

using namespace RealtimeSaveManager;

// Shows the club that has invited the player, and lets them join it.
class ReviewInviteScript : public Component {
public:
    using Component::Component;

    Task<> Setup(std::int64_t invitingClubId);

private:
    Task<> Accept();
    // Yields the notice that says why not, or an empty object once the player is a member.
    Task<Object> Join();
    void ShowNotice(const Object& notice) const;

    std::int64_t clubId = 0;

    Handle<ClubScript> clubView = FindComponent<ClubScript>("clubView");
    Button acceptButton = Find<Button>("confirmButton");
    Object accepting = Find("accepting");
    Object alreadyAMember = Find("alreadyAMember");
    Object clubFull = Find("clubFull");
    Object clubGone = Find("clubGone");
    Object failed = Find("failed");
};

Task<> ReviewInviteScript::Setup(std::int64_t invitingClubId) {
    clubId = invitingClubId;
    acceptButton.OnClick(this, [this] { Accept(); });
    const auto read = ReadLiveClub(clubId);
    // Settled waits without throwing, so an error can be told from a club that is gone.
    co_await read.Settled();
    if (!read.Failed() && read.Result()) {
        clubView->SetClubFirebasePart(*read.Result());
    } else {
        ShowNotice(read.Failed() ? failed : clubGone);
    }
}

Task<> ReviewInviteScript::Accept() {
    // Off while Join runs, so that a second click can't start another join.
    acceptButton.SetInteractable(false);
    ShowNotice(accepting);
    const Task<Object> joining = Join();
    co_await joining.Settled();
    // Failed is asked first, as there is no result to read after an error. An empty object counts
    // as false and means joined.
    if (joining.Failed() || joining.Result()) {
        ShowNotice(joining.Failed() ? failed : joining.Result());
        acceptButton.SetInteractable(true);
        co_return;
    }
    ReferenceManager::instance->ClubsButton().Click();
    Self().RequireComponent<PopUpPanelScript>()->Close();
}

Task<Object> ReviewInviteScript::Join() {
    const std::optional<ClubFirebasePart> club = co_await ReadLiveClub(clubId);
    const std::vector<ClubMember> members = co_await ReadClubMembers(clubId);
    // Asked after both reads, because the player may have joined a club while they ran.
    if (PlayerProfileManager::instance->IsInClub()) {
        co_return alreadyAMember;
    }
    if (!club) {
        co_return clubGone;
    }
    // A club exactly at MAX_MEMBERS has no room left.
    if (std::ssize(members) >= ClubScript::MAX_MEMBERS) {
        co_return clubFull;
    }
    // Not the popup's own task, so that neither closing it nor a reload leaves half a member.
    co_await JoinClubButtonScript::BecomeMember(clubId);
    co_return Object();
}

void ReviewInviteScript::ShowNotice(const Object& notice) const {
    // Shows the one that matches and hides the other four, so notices never pile up.
    for (const Object& each : {accepting, alreadyAMember, clubFull, clubGone, failed}) {
        each.SetActive(each == notice);
    }
}

}  // namespace

Task<> CreatePanel::ReviewInvite(std::int64_t clubId) {
    const PopUp popup = co_await Open("UI_PU_ReviewInvite");
    popup->CloseOnBack();
    popup->Self().RequireComponent<ReviewInviteScript>()->Setup(clubId);
}

REGISTER_COMPONENT(ReviewInviteScript);

}  // namespace game
