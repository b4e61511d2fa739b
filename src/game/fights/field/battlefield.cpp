/*
 * Gives each filled slot of the two teams a figure and passes on to it what happens in the battle.
 * PlaceTeam makes the figures and files them by side and slot; the calls of a round then find them
 * by a fighter's side and team index, so a team has to be placed before its actions, blows or
 * wounds are shown. Calls for the whole field take the figures from the children of `fighters`
 * instead. RefreshScene empties both and brings in a new map with its camera views.
 */
#include "game/fights/field/battlefield.h"

#include "game/fights/field/fight_camera.h"
#include "game/fights/field/fighter_visual.h"
#include "game/fights/field/random_map_chooser.h"
#include "game/goons/model/goon_script.h"

namespace game {
namespace {

constexpr float SECONDS_UNTIL_COVERED = 0.5f;

}  // namespace

// SetEmptySlotIndicator matches indicators to slots by sibling index, so the order of spawning
// matters here. Only the attackers' cells get one.
void Battlefield::OnCreated() {
    for (int slot = 0; slot < TEAM_SIZE; ++slot) {
        const Node3D indicator(Self().Spawn("slotIndicator", slotIndicators));
        indicator.SetPosition(CellToWorld(HexHelper::StartHex(true, slot)));
    }
}

void Battlefield::PlaceTeam(bool attackers, const LineUp& goons, float sizeOfTheFirst) {
    Team& team = attackers ? attackerVisuals : defenderVisuals;
    // The old team is moved out first, so a figure can take its new slot without overwriting one
    // not yet visited. When the goons of slots 0 and 1 swap, the first goes into team[1] while the
    // other still waits in the old array.
    for (const Handle<FighterVisual>& visual : std::exchange(team, {})) {
        if (!visual) {
            continue;
        }
        if (const int slot = SlotOf(goons, visual->Goon()); slot >= 0) {
            team[slot] = visual;
        } else {
            visual->Release();
        }
    }
    for (int slot = 0; slot < TEAM_SIZE; ++slot) {
        if (!goons[slot]) {
            continue;
        }
        if (!team[slot]) {
            team[slot] = Object::Instantiate("Fighter", fighters).RequireComponent<FighterVisual>();
            // The size is given only when a figure is made; one that is kept stays as large as it
            // was.
            team[slot]->Init(goons[slot], attackers, slot == 0 ? sizeOfTheFirst : 1,
                             goonInfoCanvas);
        }
        team[slot]->StandOn(HexHelper::StartHex(attackers, slot));
    }
}

void Battlefield::SetEmptySlotIndicator(int firstEmptySlot) {
    slotIndicators.SetActive(true);
    for (const Object& indicator : slotIndicators.Children()) {
        // A number that matches no slot, such as -1, leaves every indicator unmarked.
        indicator.Set("next", indicator.SiblingIndex() == firstEmptySlot);
    }
}

void Battlefield::FightStarted() {
    slotIndicators.SetActive(false);
    FightCamera::instance->FightStarted();
    for (const auto& visual : AllVisuals()) {
        visual->FightStarted();
    }
}

void Battlefield::ShowActions(const Battle::Fighters& acting, float roundDuration) {
    for (const FighterScript* fighter : acting) {
        FighterVisual& visual = VisualOf(*fighter);
        // A walk goes to the fighter's own position, so the battle must have moved him already.
        // Attack and Wait read the target, which must be set for them.
        switch (fighter->preActionPhaseDecision) {
            case PreActionPhaseDecision::Walk:
                visual.Walk(fighter->position, roundDuration);
                break;
            case PreActionPhaseDecision::Attack:
                visual.Attack(fighter->target->position, roundDuration);
                break;
            case PreActionPhaseDecision::Wait:
                visual.Wait(fighter->target->position, roundDuration);
                break;
        }
    }
}

void Battlefield::ShowBlow(const Blow& blow) {
    VisualOf(*blow.from).PlayAttackSound();
    VisualOf(*blow.to).TakeDamage(blow.amount, blow.wasCritical);
}

void Battlefield::ShowWounds(const Battle::Fighters& wounded) {
    for (const FighterScript* fighter : wounded) {
        FighterVisual& visual = VisualOf(*fighter);
        // The bar gets its last value before Die tells it to vanish.
        visual.ShowHealth(fighter->currentHealth, fighter->values.health);
        if (!fighter->IsAlive()) {
            visual.Die();
        }
    }
}

void Battlefield::ShowVictory(const Battle::Fighters& winners) {
    for (const FighterScript* fighter : winners) {
        VisualOf(*fighter).Victory();
    }
}

void Battlefield::SetAnimationSpeed(float speed) {
    for (const auto& visual : AllVisuals()) {
        visual->SetAnimationSpeed(speed);
    }
}

void Battlefield::Freeze() {
    goonInfoCanvas.SetActive(false);
    for (const auto& visual : AllVisuals()) {
        // Walking and turning run as routines apart from the figure's animation, so both have to
        // be stopped.
        visual->StopRoutines();
        visual->SetAnimationSpeed(0);
    }
}

Task<> Battlefield::Cover() {
    goonInfoCanvas.SetActive(false);
    co_await Run(Seconds(SECONDS_UNTIL_COVERED));
    stage.SetActive(false);
}

void Battlefield::RefreshScene() {
    // The handles are dropped along with the figures, so that the next PlaceTeam makes new ones.
    attackerVisuals = {};
    defenderVisuals = {};
    fighters.ReleaseChildren();
    goonInfoCanvas.ReleaseChildren();
    goonInfoCanvas.SetActive(true);
    slotIndicators.SetActive(false);
    stage.SetActive(true);
    // The name of the chosen map is the key to its camera views.
    FightCamera::instance->ResetPosition(Self().RequireComponent<RandomMapChooser>()->ChangeMap());
}

FighterVisual& Battlefield::VisualOf(const FighterScript& fighter) const {
    // The slot isn't checked: it must be one that PlaceTeam has filled.
    return *(fighter.isAnAttacker ? attackerVisuals : defenderVisuals)[fighter.teamIndex];
}

std::vector<Handle<FighterVisual>> Battlefield::AllVisuals() const {
    return fighters.GetComponentsInChildren<FighterVisual>();
}

REGISTER_COMPONENT(Battlefield);

}  // namespace game
