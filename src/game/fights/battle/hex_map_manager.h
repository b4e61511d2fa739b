#pragma once

#include <array>

#include "game/fights/battle/hex_helper.h"

namespace game {

struct FighterScript;

// A cell is reserved from a fighter's decision to step there until the end of the round.
enum class HexCellState { Available, Occupied, Reserved };

struct Hex {
    void Clear() { *this = {}; }

    HexCellState hexCellState = HexCellState::Available;
    FighterScript* currentOccupier = nullptr;
};

// Who stands where on the battlefield, which is the same rectangle of cells on every map.
class HexMapManager {
public:
    static constexpr Cell MIN{-3, -2};
    static constexpr Cell MAX{3, 2};

    static bool Contains(Cell cell) {
        return cell.x >= MIN.x && cell.x <= MAX.x && cell.y >= MIN.y && cell.y <= MAX.y;
    }

    Hex& At(Cell cell) { return hexMap.at(cell.y - MIN.y).at(cell.x - MIN.x); }

private:
    using Row = std::array<Hex, MAX.x - MIN.x + 1>;

    std::array<Row, MAX.y - MIN.y + 1> hexMap;
};

}  // namespace game
