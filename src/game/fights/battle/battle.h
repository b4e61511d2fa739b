#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/math/random.h"
#include "game/cloud/records/fight_score.h"
#include "game/fights/battle/fighter_script.h"
#include "game/fights/battle/hex_map_manager.h"

namespace game {

struct Blow {
    FighterScript* from = nullptr;
    FighterScript* to = nullptr;
    int amount = 0;
    bool wasCritical = false;
};

// The rules of one fight, without a picture or a clock. A round is BeginRound, as many
// LandNextBlow as the caller cares to show, and EndRound; the same seed and bonuses always give the
// same fight.
class Battle {
public:
    using Fighters = std::vector<FighterScript*>;

    // They stand where their `position` says, and act in this order, attackers first.
    Battle(std::vector<FighterScript> entrants, std::uint64_t seed);
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    // Every fighter decides, and those beside an enemy swing.
    void BeginRound(float attackerDamageBonus);

    // The blows in the air, the next to land first.
    const std::deque<Blow>& PendingBlows() const { return pendingBlows; }
    Blow LandNextBlow();

    // Lands what is left, and takes the beaten off the field.
    void EndRound();

    // None while both sides stand.
    std::optional<FightResult> Result() const;

    // Those still on the field.
    const Fighters& Standing(bool attackers) const { return attackers ? attacking : defending; }
    Fighters AllFighters() const;

    // Standing or not; null for an empty slot.
    const FighterScript* Find(bool isAnAttacker, int teamIndex) const;

    // Of one side: the first two count only those standing.
    int Health(bool attackers) const;
    int MaxHealth(bool attackers) const;
    int DamageDealt(bool attackers) const;

private:
    Blow Swing(FighterScript& fighter, float attackerDamageBonus);

    std::vector<FighterScript> fighters;
    Fighters attacking;
    Fighters defending;
    HexMapManager map;
    std::deque<Blow> pendingBlows;
    engine::Random random;
};

}  // namespace game
