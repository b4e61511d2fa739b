#pragma once

#include <array>

namespace game {

inline constexpr int TEAM_SIZE = 5;

// A place on the battlefield. Rows run along x, and odd rows are shifted half a cell towards +x.
struct Cell {
    int x = 0;
    int y = 0;

    Cell operator+(Cell offset) const { return {x + offset.x, y + offset.y}; }
    bool operator==(const Cell&) const = default;
};

namespace HexHelper {

// The number of steps between two cells.
int CubeDistance(Cell a, Cell b);

// The six cells around one, in the order in which a side examines them: ahead, beside, behind.
std::array<Cell, 6> Neighbours(Cell cell, bool isAnAttacker);

// Each team lines up in one row, slot 0 in the middle and the others alternating outwards.
Cell StartHex(bool isAnAttacker, int teamIndex);

}  // namespace HexHelper
}  // namespace game
