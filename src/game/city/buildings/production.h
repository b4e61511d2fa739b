#pragma once

namespace game {

// Moves a production cycle on by `seconds`, and tells whether that completed it. A staffed
// building starts again at once; an unstaffed one waits with its timer at `cooldown`.
inline bool AdvanceCycle(float& timer, float seconds, float cooldown, bool staffed) {
    if (timer == cooldown && !staffed) {
        return false;
    }
    timer += seconds;
    if (timer < cooldown) {
        return false;
    }
    timer = staffed ? 0 : cooldown;
    return true;
}

}  // namespace game
