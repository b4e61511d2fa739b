/*
 * Shows a club from a record handed to it or from one that it reads by id. A read lives in
 * `loading`, so a new request or hiding the page cancels the one under way. A club that is found
 * goes through the base class, which draws it and reads its members.
 */
#include "game/clubs/views/join_club.h"

#include "game/cloud/gateway/reads.h"
#include "game/clubs/emblem/emblem_rules.h"
#include "game/clubs/joining/join_club_button_script.h"
#include "game/clubs/reports/report_button_script.h"
#include "game/clubs/views/club_menus_opener_script.h"
#include "game/clubs/views/club_popups.h"

namespace game {

REGISTER_COMPONENT(JoinClub);

JoinClub::JoinClub(Object object)
    : ClubScript(std::move(object)),
      joinButton(FindComponent<JoinClubButtonScript>("joinButton")) {}

void JoinClub::OnCreated() {
    reportButton.OnClick(this, [this] { CreatePanel::ClubReport(clubFirebasePart); });
}

void JoinClub::OnDisabled() {
    loading.Cancel();
    // A cancelled Read may never reach its own line that hides this.
    loadingScreen.SetActive(false);
}

void JoinClub::LoadClub(std::int64_t clubId) {
    loading.Cancel();
    loading = Read(clubId);
}

Task<> JoinClub::Read(std::int64_t clubId) {
    loadingScreen.SetActive(true);
    const auto read = RealtimeSaveManager::ReadLiveClub(clubId);
    co_await read.Settled();
    loadingScreen.SetActive(false);
    if (!read.Failed() && read.Result()) {
        SetClubFirebasePart(*read.Result());
        co_return;
    }
    // Only a failed read is reported; a club that does not exist just leads back to the menus.
    if (read.Failed()) {
        CreatePanel::ClubActionFailed();
    }
    ClubMenusOpenerScript::instance->OpenMenus();
}

void JoinClub::UpdateUI() {
    DrawRecord(ToText(clubFirebasePart.clubRating));
    Self().Set("tone", Emblem::PaletteColor(clubFirebasePart.clubEmblemIndexes.secondaryColorIdx));
    joinButton->SetClub(clubFirebasePart);
}

}  // namespace game
