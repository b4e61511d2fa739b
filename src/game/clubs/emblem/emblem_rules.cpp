/*
 * Turns stored emblem indexes into ones that can be drawn, looks up palette colours, makes random
 * emblems and tells which colour slots a flag scheme shows.
 */
#include "game/clubs/emblem/emblem_rules.h"

#include "game/core/art/color_manager.h"

namespace game::Emblem {
namespace {

constexpr int FLAG_SLOTS = 3;
// Indexed by flag scheme. An entry left out would be 0, which would lock even the first slot, the
// one ColorLocker falls back on.
constexpr std::array<int, FLAG_SCHEMES> FLAG_COLORS = {1, 2, 2, 3, 2, 2};

int Below(int count, int index) {
    return index >= 0 && index < count ? index : 0;
}

}  // namespace

ClubEmblemIndexes Drawable(ClubEmblemIndexes stored) {
    stored.shieldIdx = Below(SHIELDS, stored.shieldIdx);
    stored.symbolIdx = Below(SYMBOLS, stored.symbolIdx);
    stored.bannerIdx = BANNER;
    stored.flagSchemeIdx = Below(FLAG_SCHEMES, stored.flagSchemeIdx);
    for (const Dimension slot : COLOR_SLOTS) {
        stored.*slot = Below(COLORS, stored.*slot);
    }
    return stored;
}

engine::Color PaletteColor(int colorIndex) {
    return ColorManager::Colors().clubColors.at(Below(COLORS, colorIndex));
}

int FlagColors(int flagScheme) {
    return FLAG_COLORS[Below(FLAG_SCHEMES, flagScheme)];
}

bool UsesSlot(int flagScheme, int slot) {
    // The fourth and fifth slots lie outside the flag and always show. Scheme 0 has one flag
    // colour, so slots 0, 3 and 4 are in use, and 1 and 2 are not.
    return slot < FlagColors(flagScheme) || slot >= FLAG_SLOTS;
}

ClubEmblemIndexes Randomize(engine::Random& random) {
    ClubEmblemIndexes emblem{.shieldIdx = random.Int(0, SHIELDS),
                             .symbolIdx = random.Int(0, SYMBOLS),
                             .bannerIdx = BANNER,
                             .flagSchemeIdx = random.Int(0, FLAG_SCHEMES)};
    // Slots that the scheme hides get a colour too, ready for when another scheme shows them.
    for (const Dimension slot : COLOR_SLOTS) {
        emblem.*slot = random.Int(0, COLORS);
    }
    return emblem;
}

}  // namespace game::Emblem
