/*
 * Does the geometry of the hex grid, whose cells are stored as column and row. The neighbours of a
 * cell therefore depend on whether its row is odd or even, and distances are taken in cube
 * coordinates. Attackers advance towards +y and defenders towards -y.
 */
#include "game/fights/battle/hex_helper.h"

#include <algorithm>
#include <cstdlib>

namespace game::HexHelper {
namespace {

using Offsets = std::array<Cell, 6>;
using StartHexes = std::array<Cell, TEAM_SIZE>;

constexpr Offsets ATTACKER_EVEN_ROW{{{-1, 1}, {0, 1}, {1, 0}, {-1, 0}, {0, -1}, {-1, -1}}};
constexpr Offsets ATTACKER_ODD_ROW{{{0, 1}, {1, 1}, {1, 0}, {-1, 0}, {1, -1}, {0, -1}}};
// The attackers' order turned by half a circle, so that both sides prefer the same directions as
// seen from their own line.
constexpr Offsets DEFENDER_EVEN_ROW{{{0, -1}, {-1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}}};
constexpr Offsets DEFENDER_ODD_ROW{{{1, -1}, {0, -1}, {-1, 0}, {1, 0}, {0, 1}, {1, 1}}};

constexpr StartHexes ATTACKER_START_HEXES{{{1, -2}, {0, -2}, {2, -2}, {-1, -2}, {3, -2}}};
constexpr StartHexes DEFENDER_START_HEXES{{{-1, 2}, {-2, 2}, {0, 2}, {-3, 2}, {1, 2}}};

struct Cube {
    int q;
    int s;
    int r;
};

Cube HexToCube(Cell hex) {
    // The shift rounds down for negative rows too: -1 >> 1 is -1, where -1 / 2 would be 0.
    const int q = hex.x - (hex.y >> 1);
    return {q, -q - hex.y, hex.y};
}

}  // namespace

int CubeDistance(Cell a, Cell b) {
    const Cube from = HexToCube(a);
    const Cube to = HexToCube(b);
    // From {1, -2} to {-1, 2} the differences are 4, 0 and 4, so 4 steps.
    return std::max({std::abs(from.q - to.q), std::abs(from.s - to.s), std::abs(from.r - to.r)});
}

std::array<Cell, 6> Neighbours(Cell cell, bool isAnAttacker) {
    const Offsets& even = isAnAttacker ? ATTACKER_EVEN_ROW : DEFENDER_EVEN_ROW;
    const Offsets& odd = isAnAttacker ? ATTACKER_ODD_ROW : DEFENDER_ODD_ROW;
    // In a negative odd row the remainder is -1, hence the comparison with 0.
    std::array<Cell, 6> neighbours = cell.y % 2 == 0 ? even : odd;
    for (Cell& neighbour : neighbours) {
        neighbour = cell + neighbour;
    }
    return neighbours;
}

Cell StartHex(bool isAnAttacker, int teamIndex) {
    return (isAnAttacker ? ATTACKER_START_HEXES : DEFENDER_START_HEXES).at(teamIndex);
}

}  // namespace game::HexHelper
