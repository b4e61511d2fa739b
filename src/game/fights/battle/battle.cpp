/*
 * Plays a fight in rounds: fighters choose actions, the resulting blows queue up and land one by
 * one, and the beaten then leave. `fighters` owns everyone for the whole battle. The side lists,
 * the map, the targets and the queued blows only point into it, so it must not grow or be
 * reordered after construction.
 */
#include "game/fights/battle/battle.h"

#include <algorithm>

namespace game {

Battle::Battle(std::vector<FighterScript> entrants, std::uint64_t seed)
    : fighters(std::move(entrants)), random(seed) {
    for (FighterScript& fighter : fighters) {
        (fighter.isAnAttacker ? attacking : defending).push_back(&fighter);
        map.At(fighter.position) = {HexCellState::Occupied, &fighter};
    }
    // SetInitialTargets needs at least one enemy, so a battle with an empty side gets no targets.
    if (!Result()) {
        for (FighterScript& fighter : fighters) {
            fighter.SetInitialTargets(Standing(!fighter.isAnAttacker));
        }
    }
}

void Battle::BeginRound(float attackerDamageBonus) {
    const Fighters all = AllFighters();
    for (FighterScript* fighter : all) {
        fighter->ExecutePreActionPhase(map, Standing(!fighter->isAnAttacker));
    }
    // Swings wait until everyone has decided, and draw their random numbers with the attackers
    // first, so changing this order changes the fight that a seed gives.
    for (FighterScript* fighter : all) {
        if (fighter->preActionPhaseDecision == PreActionPhaseDecision::Attack) {
            pendingBlows.push_back(Swing(*fighter, attackerDamageBonus));
        }
    }
    // Delays of 960, 540 and 720 land as 540, 720, 960. The stable sort keeps attackers first
    // among equal delays.
    std::stable_sort(pendingBlows.begin(), pendingBlows.end(), [](const Blow& a, const Blow& b) {
        return a.from->values.attackTakeDamageDelay < b.from->values.attackTakeDamageDelay;
    });
}

Blow Battle::Swing(FighterScript& fighter, float attackerDamageBonus) {
    const bool critical = random.Float(0, 100) < fighter.values.critical;
    const float bonus = fighter.isAnAttacker ? attackerDamageBonus : 1;
    const int amount =
        BlowDamage(fighter.values.damage, critical, fighter.target->values.armor, bonus);
    return {&fighter, fighter.target, amount, critical};
}

Blow Battle::LandNextBlow() {
    const Blow blow = pendingBlows.front();
    pendingBlows.pop_front();
    // Only health really lost is credited: a blow of 50 on a fighter with 30 left adds 30, and a
    // later one in the same round adds 0.
    blow.from->damageDealt += blow.to->Hurt(blow.amount);
    return blow;
}

void Battle::EndRound() {
    while (!pendingBlows.empty()) {
        LandNextBlow();
    }
    // The beaten must still be listed here, because this call is what frees their cells.
    for (FighterScript* fighter : AllFighters()) {
        fighter->ExecutePostActionPhase(map);
    }
    const auto beaten = [](const FighterScript* fighter) { return !fighter->IsAlive(); };
    std::erase_if(attacking, beaten);
    std::erase_if(defending, beaten);
}

// Reads the side lists, which shrink only in EndRound, so a side whose last fighter has just
// fallen still counts as standing until then.
std::optional<FightResult> Battle::Result() const {
    if (attacking.empty()) {
        return defending.empty() ? FightResult::Draw : FightResult::Defeat;
    }
    return defending.empty() ? std::optional(FightResult::Victory) : std::nullopt;
}

Battle::Fighters Battle::AllFighters() const {
    Fighters all = attacking;
    all.insert(all.end(), defending.begin(), defending.end());
    return all;
}

const FighterScript* Battle::Find(bool isAnAttacker, int teamIndex) const {
    for (const FighterScript& fighter : fighters) {
        if (fighter.isAnAttacker == isAnAttacker && fighter.teamIndex == teamIndex) {
            return &fighter;
        }
    }
    return nullptr;
}

int Battle::Health(bool attackers) const {
    int total = 0;
    for (const FighterScript* fighter : Standing(attackers)) {
        total += fighter->currentHealth;
    }
    return total;
}

int Battle::MaxHealth(bool attackers) const {
    int total = 0;
    for (const FighterScript* fighter : Standing(attackers)) {
        total += fighter->values.health;
    }
    return total;
}

// Goes through `fighters` and not the side lists, so that damage dealt by those since beaten still
// counts.
int Battle::DamageDealt(bool attackers) const {
    int total = 0;
    for (const FighterScript& fighter : fighters) {
        total += fighter.isAnAttacker == attackers ? fighter.damageDealt : 0;
    }
    return total;
}

}  // namespace game
