#pragma once

#include <optional>
#include <span>

#include "game/fights/battle/fight_values.h"
#include "game/fights/battle/hex_helper.h"

namespace game {

class HexMapManager;

enum class PreActionPhaseDecision { Wait, Walk, Attack };

// One goon in a battle: where it stands, whom it is after and what it has left.
struct FighterScript {
    using Team = std::span<FighterScript* const>;

    // The enemy opposite, or the last one of a shorter team.
    void SetInitialTargets(Team enemies);

    // Decides what to do this round, and reserves the cell of a step.
    void ExecutePreActionPhase(HexMapManager& map, Team enemies);

    // Completes a step, or leaves the field when out of health.
    void ExecutePostActionPhase(HexMapManager& map);

    // Gives the health actually lost.
    int Hurt(int amount);

    // A fighter without health still acts until the end of its round.
    bool IsAlive() const { return currentHealth > 0; }

    bool isAnAttacker = false;
    int teamIndex = 0;
    FightValues values;
    int currentHealth = values.health;
    int damageDealt = 0;

    Cell position = HexHelper::StartHex(isAnAttacker, teamIndex);
    std::optional<Cell> lastPosition = std::nullopt;
    FighterScript* target = nullptr;
    PreActionPhaseDecision preActionPhaseDecision = PreActionPhaseDecision::Wait;
};

}  // namespace game
