/*
 * Builds the rows of goons and saved teams, and keeps the line-up that the player picks from them.
 * Taps on a goon go through ToggleGoon, taps on a team through SetTeam, and both rely on
 * AddGoonToList to turn away those who can't fight. UpdateMembers then sends the result to the
 * rows and to FightManager. ShowFirstAttackTeam fills the tabs, and OnDisabled empties them again.
 */
#include "game/fights/team_picking/fight_select_goons_for_team_script.h"

#include "game/core/audio/audio_controller.h"
#include "game/fights/director/fight_manager.h"
#include "game/fights/side_hustles/goon_side_hustles_controller.h"
#include "game/goons/cards/goon_icon_controller.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/teams/member_script.h"
#include "game/goons/teams/team_manager.h"

namespace game {
namespace {

// Index into TeamManager's teams of the one picked when the panel opens.
constexpr int FIRST_ATTACK_TEAM = 1;

}  // namespace

void FightSelectGoonsForTeamScript::OnCreated() {
    goonsTabButton.OnClick(this, [this] { ShowTab(false); });
    teamsTabButton.OnClick(this, [this] { ShowTab(true); });
    Find<Button>("clearButton").OnClick(this, [this] { ClearSelection(); });
}

void FightSelectGoonsForTeamScript::OnDisabled() {
    // ShowFirstAttackTeam only adds rows, so without this the next fight would list each goon and
    // team twice.
    goonsTab.ReleaseChildren();
    teamsTab.ReleaseChildren();
}

void FightSelectGoonsForTeamScript::ShowFirstAttackTeam() {
    for (const Handle<GoonScript>& goon : GoonScript::InstantiatedGoonScripts()) {
        AddGoonRow(goon);
    }
    const auto& teams = TeamManager::instance->teams;
    for (const Handle<TeamScript>& team : teams) {
        if (!team->IsDefenseTeam()) {
            AddTeamRow(team);
        }
    }
    ShowTab(false);
    goonsTab.ScrollTo(0);
    // Comes last, since UpdateMembers passes the line-up to rows that must already exist.
    SetTeam(*teams.at(FIRST_ATTACK_TEAM));
}

void FightSelectGoonsForTeamScript::ShowTab(bool teams) const {
    goonsTab.SetActive(!teams);
    teamsTab.SetActive(teams);
    goonsTabButton.Set("selected", !teams);
    teamsTabButton.Set("selected", teams);
}

void FightSelectGoonsForTeamScript::AddGoonRow(Handle<GoonScript> goon) {
    const Button row(Object::Instantiate("FightTeamManagementGoon", goonsTab));
    row.SetName(fmt::format("goon{}", goon->data.id));
    row.GetComponentInChildren<GoonIconController>()->LoadAsAssignGoonPanelIcon(goon);
    row.Set("goonId", goon->data.id);
    // Read once, as the row is made. AddGoonToList asks again at the tap, so the pick doesn't
    // depend on this mark.
    row.Set("sideHustling", GoonSideHustlesController::IsHustling(*goon));
    row.OnClick(this, [this, goon] { ToggleGoon(goon); });
}

void FightSelectGoonsForTeamScript::AddTeamRow(Handle<TeamScript> team) {
    const Button row(Object::Instantiate("SelectFightTeam", teamsTab));
    row.Find<Text>("teamNameText").SetPlain(team->TeamName());
    row.Find<Text>("teamPowerText").Set(ToText(team->TeamPower()));
    for (int slot = 0; const auto& member : row.GetComponentsInChildren<MemberScript>()) {
        // Walks the team's members in step with the row's member views, so the team needs at least
        // as many entries as the row has views.
        member->SetGoon(GoonScript::FindById(team->Members()[slot++]));
    }
    row.OnClick(this, [this, team] { SetTeam(*team); });
}

void FightSelectGoonsForTeamScript::SetTeam(const TeamScript& team) {
    goons = {};
    for (const int goonId : team.Members()) {
        // Members that are missing or out on a side hustle are skipped without using up a slot, so
        // a saved team can arrive with fewer goons.
        AddGoonToList(GoonScript::FindById(goonId));
    }
    UpdateMembers();
}

void FightSelectGoonsForTeamScript::ToggleGoon(Handle<GoonScript> goon) {
    if (const int slot = SlotOf(goons, goon); slot >= 0) {
        // Empties just this slot; the others keep their places, and the gap is free for a later
        // pick.
        goons[slot] = {};
        AudioController::PlaySound(Sound::RemoveGoon);
    } else if (AddGoonToList(goon)) {
        AudioController::PlaySound(Sound::AssignGoon);
    } else {
        // A refused goon leaves the line-up as it was, so there is no sound and nothing to send.
        return;
    }
    UpdateMembers();
}

bool FightSelectGoonsForTeamScript::AddGoonToList(Handle<GoonScript> goon) {
    const int freeSlot = SlotOf(goons, {});
    // The null test must stay first: the last test dereferences the goon, and a search for a null
    // goon would match an empty slot.
    if (!goon || freeSlot < 0 || SlotOf(goons, goon) >= 0 ||
        GoonSideHustlesController::IsHustling(*goon)) {
        return false;
    }
    goons[freeSlot] = goon;
    return true;
}

void FightSelectGoonsForTeamScript::ClearSelection() {
    if (CountGoons(goons) > 0) {
        goons = {};
        UpdateMembers();
    }
}

void FightSelectGoonsForTeamScript::UpdateMembers() const {
    Value::List ids;
    for (const Handle<GoonScript>& goon : goons) {
        // An empty slot is sent as 0 rather than left out, so positions in the list match the
        // slots.
        ids.emplace_back(goon ? goon->data.id : 0);
    }
    for (const Object& row : goonsTab.Children()) {
        row.Set("lineUp", ids);
    }
    FightManager::instance->SetAttackGoonScripts(goons);
}

REGISTER_COMPONENT(FightSelectGoonsForTeamScript);

}  // namespace game
