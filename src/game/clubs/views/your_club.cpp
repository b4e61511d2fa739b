/*
 * Keeps the record of the player's club in step with their profile. A club id being set, a role
 * changing on screen and the page being enabled all lead to Reload, which cancels the read under
 * way and starts LoadClub. That holds the record, raises OnClubLoaded if the club exists, and then
 * reads the members.
 */
#include "game/clubs/views/your_club.h"

#include "game/cloud/gateway/reads.h"
#include "game/cloud/load/load_manager.h"
#include "game/clubs/emblem/emblem_rules.h"
#include "game/clubs/search/search_player_script.h"
#include "game/core/profile/player_profile_manager.h"

namespace game {

REGISTER_COMPONENT(YourClub);

namespace {

// Counts the first try too; the tries follow each other without a pause.
constexpr int READ_ATTEMPTS = 3;

}  // namespace

void YourClub::OnCreated() {
    auto& profile = *PlayerProfileManager::instance;
    profile.OnClubIdSet.Add(this, [this] { FollowClubId(); });
    profile.OnAppearanceChanged.Add(this, [this] { FollowRole(); });
    inviteButton.OnClick(this, [] { SearchPlayerScript::Open(); });
    // Made after the load, it has missed the club id being set.
    if (LoadManager::IsGameLoaded()) {
        FollowClubId();
    }
}

void YourClub::OnEnabled() {
    Reload();
}

void YourClub::FollowClubId() {
    const std::int64_t clubId = PlayerProfileManager::instance->ClubId();
    if (clubId != clubFirebasePart.clubId) {
        gone = false;
        // A record with nothing but the new id wipes the former club from the page at once,
        // members included. With id 0, Reload then only cancels.
        Hold({.clubId = clubId});
    }
    Reload();
}

void YourClub::FollowRole() {
    const ClubMemberRole role = PlayerProfileManager::instance->ClubRole();
    // The role is stored even while the page is hidden; no read is needed then, since enabling the
    // page reloads it.
    if (std::exchange(shownRole, role) != role && IsActiveInHierarchy()) {
        Reload();
    }
}

void YourClub::Reload() {
    loading.Cancel();
    if (clubFirebasePart.clubId != 0) {
        loading = LoadClub();
    }
}

Task<> YourClub::LoadClub() {
    const std::int64_t clubId = clubFirebasePart.clubId;
    // Shown only while the club has no name yet, so a refresh leaves the drawn record in view.
    loadingScreen.SetActive(clubFirebasePart.clubName.empty());
    for (int attempt = 0; attempt < READ_ATTEMPTS; ++attempt) {
        const auto read = RealtimeSaveManager::ReadLiveClub(clubId);
        co_await read.Settled();
        if (read.Failed()) {
            // After a third failure the loop ends with the record and `gone` as they were, and no
            // event.
            continue;
        }
        if (clubId != clubFirebasePart.clubId) {
            co_return;
        }
        // A read that succeeds without a club ends the tries as well, and leaves a record that
        // holds only the id.
        gone = !read.Result();
        Hold(read.Result().value_or(ClubFirebasePart{.clubId = clubId}));
        if (!gone) {
            OnClubLoaded.Raise();
        }
        break;
    }
    loadingScreen.SetActive(false);
    UpdateUI();
    co_await LoadClubMembers();
}

void YourClub::UpdateUI() {
    DrawRecord(ToText(clubFirebasePart.clubRating));
    Self().Set("tone", Emblem::PaletteColor(clubFirebasePart.clubEmblemIndexes.quinaryColorIdx));

    const bool known = !clubFirebasePart.clubName.empty();
    const ClubMemberRole role = PlayerProfileManager::instance->ClubRole();
    Self().Set("unknown", !known);
    // Until the name is known both buttons stay hidden. After that a leader sees both, a plain
    // member neither, and the roles between them only the invite button.
    editButton.SetActive(known && role == ClubMemberRole::Leader);
    inviteButton.SetActive(known && role != ClubMemberRole::Member);
}

}  // namespace game
