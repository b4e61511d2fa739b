#pragma once

// How goons and items grow. A rarity sets the length of a cycle of levels, stars lift the caps
// inside a cycle, and each essence step of a goon opens another cycle.
namespace game {

inline constexpr int MAX_ESSENCE_LEVEL = 14;

// 10, 30, 60 or 100: the last level of a rarity's cycle, and equally the last that a star allows.
int LevelCap(int rarityOrStar);

// The total XP at which a level starts.
int GetXPForLevel(int level);
int GetLevelForXp(int xp);

// Torches for the step from `level` to the next.
int GetUpgradeTorchPrice(int level);

// Whether a goon has to gain a star or essence before it takes any more XP.
bool IsAtLevelCap(int rarity, int level, int starLevel, int essenceLevel);

enum class UpgradeStep { LevelUp, StarUp, Essence, MaxedOut };

UpgradeStep NextUpgradeStep(int rarity, int level, int starLevel, bool canGainEssence);

}  // namespace game
