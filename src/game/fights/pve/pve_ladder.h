#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/cloud/records/user.h"
#include "game/core/content/safe_tier.h"
#include "game/goons/definitions/kinds.h"

namespace game {

struct GoonData;
struct ItemData;

// One of the computer's fighters.
struct NPCGoon {
    struct Gear {
        const ItemData* item = nullptr;
        int level = 1;
    };

    const Gear& Worn(ItemType type) const { return items[static_cast<int>(type)]; }

    const GoonData* goon = nullptr;
    int goonLevel = 1;
    std::array<Gear, NUMBER_OF_ITEM_TYPES> items;
};

// The safe of a sublevel. The base one is only shown; the player always gets the bonus.
struct PveSafe {
    SafeTier tier;
    std::string baseSprite;
    std::string bonusSprite;
    std::string spriteWithRibbon;
};

// The computer's teams, from data/fights/pve_ladder.json, and what beating them pays.
namespace PveLadder {

inline constexpr int LEVELS = 100;
inline constexpr int SUBLEVELS = 10;
inline constexpr int BONUS_TORCH_FACTOR = 2;

// One to five, in slot order. Levels past the last replay its teams.
std::vector<NPCGoon> NPCs(int level, int sublevel);

// Five slots; those without an NPC are empty.
DefenseTeam Team(int level, int sublevel);

// The level whose teams hold the stadium, and such a team made up to five with the first goons.
int StadiumLevel(int pveLevel);
DefenseTeam StadiumTeam(int stadiumLevel, int sublevel);

// None for the sublevels that pay torches.
std::optional<PveSafe> Safe(int sublevel);
double BaseTorchReward(int level, int sublevel);

}  // namespace PveLadder
}  // namespace game
