#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/math/random.h"
#include "game/cloud/records/club_records.h"

// What a club's emblem is made of. The first three colours paint the flag, the fourth the symbol
// and the fifth the rim and the banner.
namespace game::Emblem {

constexpr int SHIELDS = 4;
constexpr int SYMBOLS = 4;
constexpr int FLAG_SCHEMES = 6;
constexpr int COLORS = 32;
constexpr int BANNER = 2;  // The only one that is ever drawn.

// One of the indexes of an emblem.
using Dimension = int ClubEmblemIndexes::*;

constexpr std::array<Dimension, 5> COLOR_SLOTS = {
    &ClubEmblemIndexes::primaryColorIdx, &ClubEmblemIndexes::secondaryColorIdx,
    &ClubEmblemIndexes::tertiaryColorIdx, &ClubEmblemIndexes::quartenaryColorIdx,
    &ClubEmblemIndexes::quinaryColorIdx};

// Stored indexes may be anything: one that is out of range becomes 0.
ClubEmblemIndexes Drawable(ClubEmblemIndexes stored);
engine::Color PaletteColor(int colorIndex);

// How many colours a flag scheme uses, from 1 to 3.
int FlagColors(int flagScheme);
// Whether the colour at that place in COLOR_SLOTS shows on an emblem with this flag scheme.
bool UsesSlot(int flagScheme, int slot);

ClubEmblemIndexes Randomize(engine::Random& random);

}  // namespace game::Emblem
