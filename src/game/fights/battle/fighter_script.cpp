/*
 * Decides each fighter's round and carries it out on the shared map. The first phase picks an
 * attack, a step or a wait, and marks the cell of a step as reserved; the second settles the cells
 * once the blows have landed. Fighters decide one after another, so each sees the reservations of
 * those before it.
 */
#include "game/fights/battle/fighter_script.h"

#include <algorithm>
#include <utility>

#include "game/fights/battle/hex_map_manager.h"

namespace game {
namespace {

// The nearest enemy, then the weakest, then the first.
FighterScript* FindTarget(Cell from, FighterScript::Team enemies) {
    // The team must not be empty, since the result is dereferenced.
    return *std::min_element(enemies.begin(), enemies.end(), [from](auto* a, auto* b) {
        return std::pair(HexHelper::CubeDistance(from, a->position), a->currentHealth) <
               std::pair(HexHelper::CubeDistance(from, b->position), b->currentHealth);
    });
}

}  // namespace

void FighterScript::SetInitialTargets(Team enemies) {
    // Slot 4 against three enemies takes index 2. An empty team would make size() - 1 wrap around.
    target = enemies[std::min<std::size_t>(teamIndex, enemies.size() - 1)];
}

void FighterScript::ExecutePreActionPhase(HexMapManager& map, Team enemies) {
    if (!target || !target->IsAlive()) {
        target = FindTarget(position, enemies);
    }
    const auto distance = [this](Cell cell) {
        return HexHelper::CubeDistance(cell, target->position);
    };

    std::optional<Cell> step;
    bool enemyIsComing = false;
    for (const Cell cell : HexHelper::Neighbours(position, isAnAttacker)) {
        if (!HexMapManager::Contains(cell)) {
            continue;
        }
        const Hex& hex = map.At(cell);
        if (hex.hexCellState == HexCellState::Available) {
            // The cell it last walked from is barred, so it can't pace back and forth. On equal
            // distance the earlier neighbour wins.
            if (cell != lastPosition && (!step || distance(cell) < distance(*step))) {
                step = cell;
            }
        } else if (hex.currentOccupier->isAnAttacker != isAnAttacker) {
            // An enemy already standing beside it takes precedence over any step found so far, and
            // replaces the target.
            if (hex.hexCellState == HexCellState::Occupied) {
                target = hex.currentOccupier;
                preActionPhaseDecision = PreActionPhaseDecision::Attack;
                return;
            }
            enemyIsComing = true;
        }
    }

    if (enemyIsComing || !step) {
        preActionPhaseDecision = PreActionPhaseDecision::Wait;
        return;
    }
    preActionPhaseDecision = PreActionPhaseDecision::Walk;
    lastPosition = std::exchange(position, *step);
    // Later fighters step only onto available cells, so no two choose the same one. The old cell
    // stays occupied until the round ends.
    map.At(position) = {HexCellState::Reserved, this};
}

void FighterScript::ExecutePostActionPhase(HexMapManager& map) {
    // `lastPosition` outlives the step, and someone else may stand there in a later round, so only
    // a walker clears it.
    if (preActionPhaseDecision == PreActionPhaseDecision::Walk) {
        map.At(*lastPosition).Clear();
    }
    map.At(position) = IsAlive() ? Hex{HexCellState::Occupied, this} : Hex{};
}

int FighterScript::Hurt(int amount) {
    const int taken = std::min(currentHealth, amount);
    currentHealth -= taken;
    return taken;
}

}  // namespace game
