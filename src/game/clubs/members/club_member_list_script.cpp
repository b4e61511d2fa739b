/*
 * Fills the member rows of a club page in two stages. The ClubScript above it reads who the
 * members are and reports through OnMembersLoaded whether that worked; this list then reads their
 * profiles, sorts them and hands them to the rows. Retry goes back to the club's own read, so its
 * outcome arrives by the same event.
 */
#include "game/cloud/gateway/reads.h"
#include "game/clubs/members/club_member_script.h"
#include "game/clubs/members/member_rules.h"
#include "game/clubs/views/club_script.h"
#include "game/goons/lists/row_pool.h"

namespace game {
namespace {

// Lists the members of the club whose page it is on, anew each time the page has read who they are.
class ClubMemberListScript : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void ShowState(bool waiting, bool failed) const;
    Task<> LoadMembers(bool listed);
    void UpdateMembersUI(std::vector<User> userMembers);

    Handle<ClubScript> club;
    Task<> loading;
    std::vector<Handle<ClubMemberScript>> rows;

    Object membersTransform = Find("members");
    Object loadingScreen = Find("loadingMembers");
    Object failure = Find("membersFailed");
};

void ClubMemberListScript::OnCreated() {
    club = Self().GetComponentInParent<ClubScript>();
    club->OnMembersLoaded.Add(this, [this](bool listed) {
        // An older read that finished late would otherwise overwrite the rows of the newer one.
        loading.Cancel();
        if (IsActiveInHierarchy()) {
            loading = LoadMembers(listed);
        }
    });
    failure.Find<Button>("retryButton").OnClick(this, [this] {
        ShowState(true, false);
        club->LoadClubMembers();
    });
}

void ClubMemberListScript::OnEnabled() {
    // Rows from the last showing would otherwise stand beside the loading screen.
    UpdateMembersUI({});
    ShowState(true, false);
}

void ClubMemberListScript::OnDisabled() {
    loading.Cancel();
}

void ClubMemberListScript::ShowState(bool waiting, bool failed) const {
    loadingScreen.SetActive(waiting);
    failure.SetActive(failed);
}

Task<> ClubMemberListScript::LoadMembers(bool listed) {
    Task<std::vector<User>> read;
    if (listed) {
        read = RealtimeSaveManager::ReadClubProfiles(club->clubFirebasePart.clubId, club->members);
        co_await read.Settled();
    }
    // Without a member list no read was ever begun, so listed has to be tested before the task is
    // asked anything.
    const bool loaded = listed && !read.Failed();
    UpdateMembersUI(loaded ? read.Result() : std::vector<User>());
    ShowState(false, !loaded);
}

void ClubMemberListScript::UpdateMembersUI(std::vector<User> userMembers) {
    MemberRules::SortMembers(userMembers);
    // Cut after sorting, so that members beyond the cap are those of the lowest role and rating.
    // The min keeps resize from padding a shorter list with blank users.
    userMembers.resize(std::min<std::size_t>(userMembers.size(), ClubScript::MAX_MEMBERS));
    FillRows(rows, "ClubMemberRow", membersTransform, userMembers,
             [](ClubMemberScript& row, const User& member) { row.SetUser(member); });
}

}  // namespace

REGISTER_COMPONENT(ClubMemberListScript);

}  // namespace game
