#pragma once

#include <algorithm>
#include <array>

#include "engine/base/handle.h"
#include "game/fights/battle/hex_helper.h"

namespace game {

class GoonScript;

// The goons of one side, by slot. Any slot may be empty.
using LineUp = std::array<engine::Handle<GoonScript>, TEAM_SIZE>;

inline int CountGoons(const LineUp& lineUp) {
    const auto isFilled = [](const auto& slot) { return static_cast<bool>(slot); };
    return static_cast<int>(std::count_if(lineUp.begin(), lineUp.end(), isFilled));
}

// -1 when the goon is in none. An empty handle finds the first free slot.
inline int SlotOf(const LineUp& lineUp, const engine::Handle<GoonScript>& goon) {
    const auto slot = std::find(lineUp.begin(), lineUp.end(), goon);
    return slot == lineUp.end() ? -1 : static_cast<int>(slot - lineUp.begin());
}

}  // namespace game
