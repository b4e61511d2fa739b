/*
 * Opens the report screens for players and clubs, and stores what is ticked on them. Each opener
 * hands Setup a database path, the labels and a list of ticks that outlives the screen, then fills
 * in the reported player or club. The submit button collects the boxes and starts Submit, which
 * saves them, closes the screen if it is still there and shows the confirmation.
 */
#include "game/clubs/reports/report_button_script.h"

#include <fmt/ranges.h>

#include "game/cloud/gateway/primitives.h"
#include "game/clubs/members/player_info_script.h"
#include "game/clubs/views/club_script.h"
#include "game/shell/popups/create_panel.h"

namespace game {

namespace {

// The club that is being reported.
class ClubInfoReportScript : public ClubScript {
public:
    using ClubScript::ClubScript;

    void UpdateUI() override { DrawRecord(ToText(clubFirebasePart.clubRating)); }
};

// A report screen is left as the player left it, sent or not, when it is opened again.
std::vector<bool> playerReasonsTicked;
std::vector<bool> clubReasonsTicked;

// Empty lists are enough to reset the screens, as Setup's resize fills them up with unticked
// boxes.
const FreshStart freshStart([] {
    playerReasonsTicked.clear();
    clubReasonsTicked.clear();
});

// Not a member, so that it goes on when the screen is closed first.
Task<> Submit(DatabasePath path, std::string json, PopUp screen) {
    co_await RealtimeSaveManager::SaveRawJsonWithoutPlayerId(path, std::move(json));
    if (screen) {
        screen->Close();
    }
    CreatePanel::OnlyInfoPopup(InfoPopupType::ReportSubmitted);
}

}  // namespace

REGISTER_COMPONENT(ReportButtonScript);
REGISTER_COMPONENT(ClubInfoReportScript);

void ReportButtonScript::Setup(DatabasePath reportsOnTarget,
                               std::initializer_list<Strings::Entry> reasons,
                               std::vector<bool>& ticked) {
    for (std::size_t index = 0; index < reasons.size(); ++index) {
        // The checked index throws if there are more reasons than boxes.
        checkBoxes.at(index).Set("text", reasons.begin()[index]());
    }
    // Keeps the ticks from an earlier opening and adds false for boxes that have none yet.
    ticked.resize(checkBoxes.size());
    for (std::size_t index = 0; index < checkBoxes.size(); ++index) {
        checkBoxes[index].SetOn(ticked[index]);
        // Holds a reference to the list, which must therefore outlive the screen, as the two lists
        // above do.
        checkBoxes[index].OnToggled(this, [&ticked, index](bool on) { ticked[index] = on; });
    }
    const DatabasePath path = reportsOnTarget / RealtimeSaveManager::PLAYER_ID;
    submitButton.OnClick(this, [this, path] { Report(path); });
}

void ReportButtonScript::Report(const DatabasePath& path) {
    // A second press while the first report is being saved does nothing.
    if (submitting.IsRunning()) {
        return;
    }
    std::vector<bool> reasons;
    for (const Toggle& box : checkBoxes) {
        reasons.push_back(box.IsOn());
    }
    // Every box is stored by position, ticked or not: with the first of four ticked, the text is
    // {"reasons":[true,false,false,false]}. The doubled braces stand for single ones in the format
    // string.
    submitting = Submit(path, fmt::format(R"({{"reasons":[{}]}})", fmt::join(reasons, ",")),
                        Self().RequireComponent<PopUpPanelScript>());
}

Task<> CreatePanel::PlayerReport(User user, ClubFirebasePart club) {
    const PopUp popup = co_await Open("UI_PU_PlayerReport");
    popup->CloseOnBack();
    popup->Self().RequireComponent<ReportButtonScript>()->Setup(
        RealtimeSaveManager::playerReportsPath / user.firebaseId,
        {Strings::OffensiveName, Strings::InappropriateGoonNames, Strings::GoonAbnormalities,
         Strings::BattleAbnormalities},
        playerReasonsTicked);
    popup->Self().GetComponentInChildren<PlayerInfoScript>()->SetUser(user, club);
}

Task<> CreatePanel::ClubReport(ClubFirebasePart club) {
    const PopUp popup = co_await OnlyInfoPopup(InfoPopupType::ClubReport);
    popup->Self().RequireComponent<ReportButtonScript>()->Setup(
        RealtimeSaveManager::clubReportsPath / club.clubId,
        {Strings::OffensiveName, Strings::OffensiveMessageOrNote}, clubReasonsTicked);
    popup->Self().GetComponentInChildren<ClubScript>()->SetClubFirebasePart(club);
}

}  // namespace game
