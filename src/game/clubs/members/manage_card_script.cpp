/*
 * Lets a player change a clubmate's role or remove them from the club. Open fills the card, whose
 * user then serves as the member every button acts on. A confirmed tap starts one task, which
 * writes both the club's entry and the member's profile, notifies the member and has the club page
 * read its members again.
 */
#include "game/clubs/members/manage_card_script.h"

#include "game/cloud/gateway/realtime_save_manager.h"
#include "game/clubs/members/member_rules.h"
#include "game/clubs/members/player_info_script.h"
#include "game/clubs/views/your_club.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/shell/popups/create_panel.h"

namespace game {

REGISTER_COMPONENT(ManageCardScript);

namespace {

using namespace RealtimeSaveManager;

// These two are no members of the card, so that closing it does not stop them half way.
Task<> SaveRole(User member, bool promoted) {
    const Task<> entry = SaveClubMember(member.clubId, member.firebaseId, member.clubRole);
    const Task<> profile = SaveUserClubRole(member);
    // Both writes are under way by now. If either fails, its await throws, and neither the
    // notification nor the reload follows.
    co_await entry;
    co_await profile;
    const auto notify = promoted ? SendPromotedNotification : SendDemotedNotification;
    notify(member.firebaseId, ClubScript::GetRoleString(member.clubRole));
    YourClub::instance->LoadClubMembers();
}

Task<> Expel(User member) {
    const Task<> entry = DeleteClubMember(member.clubId, member.firebaseId);
    const Task<> profile = ReleaseFromClub(member.firebaseId);
    co_await entry;
    co_await profile;
    SendKickedNotification(member.firebaseId);
    YourClub::instance->LoadClubMembers();
}

}  // namespace

ManageCardScript::ManageCardScript(Object object)
    : Component(std::move(object)), card(FindComponent<PlayerInfoScript>("playerInfo")) {}

Task<> ManageCardScript::Open(User member, ClubFirebasePart club) {
    const PopUp popup = co_await CreatePanel::Open("UI_PU_ManageMember");
    popup->CloseOnBack();
    const auto manage = popup->Self().RequireComponent<ManageCardScript>();
    manage->card->SetUser(std::move(member), std::move(club));
    // Only after SetUser, since the buttons are judged by the role of the user on the card.
    manage->UpdateButtons();
}

void ManageCardScript::OnCreated() {
    const auto onTap = [this](const Button& button, std::function<Task<>()> start) {
        button.OnClick(this, [this, start] {
            // Promote, demote and kick share this one task, and a tap while it runs is dropped.
            // Two quick taps on promote thus move the member one role, not two.
            if (action.IsDone()) {
                action = start();
            }
        });
    };
    // A lower value is a higher role, so -1 promotes and 1 demotes.
    onTap(promoteButton, [this] { return ChangeRole(-1); });
    onTap(demoteButton, [this] { return ChangeRole(1); });
    onTap(Find<Button>("confirmKickButton"), [this] { return Kick(); });
    kickButton.OnClick(this, [this] { AskToKick(true); });
    Find<Button>("cancelKickButton").OnClick(this, [this] { AskToKick(false); });
    // The player's own role may change while the card is open, and with it what they may do.
    PlayerProfileManager::instance->OnAppearanceChanged.Add(this, [this] { UpdateButtons(); });
}

void ManageCardScript::UpdateButtons() const {
    const ClubMemberRole mine = PlayerProfileManager::instance->ClubRole();
    const ClubMemberRole theirs = card->user.clubRole;
    Self().Set("title", ClubScript::GetRoleString(theirs));
    promoteButton.SetInteractable(MemberRules::CanPromote(mine, theirs));
    demoteButton.SetInteractable(MemberRules::CanDemote(mine, theirs));
    kickButton.SetInteractable(MemberRules::CanKick(mine, theirs));
}

void ManageCardScript::AskToKick(bool asking) const {
    areYouSureKickPanel.SetActive(asking);
    managementButtons.SetActive(!asking);
}

Task<> ManageCardScript::ChangeRole(int steps) {
    User member = card->user;
    // The step has no range check of its own. It relies on the buttons being enabled by
    // CanPromote, which keeps the result below the player's own rank, and CanDemote, which stops
    // at Member.
    member.clubRole = static_cast<ClubMemberRole>(static_cast<int>(member.clubRole) + steps);
    co_await SaveRole(member, steps < 0);
    // The card keeps the old role until both writes are through, so a failed change leaves it as
    // it was.
    card->SetUser(member, card->clubFirebasePart);
    UpdateButtons();
}

Task<> ManageCardScript::Kick() {
    co_await Expel(card->user);
    Self().RequireComponent<PopUpPanelScript>()->Close();
}

}  // namespace game
