/*
 * Moves the player along the ladder, saving each step and telling listeners of it, and names the
 * team that holds the stadium at that point.
 */
#include "game/fights/pve/pve_fight_manager.h"

#include "game/cloud/gateway/player_saves.h"

namespace game {

REGISTER_COMPONENT(PVEFightManager);

void PVEFightManager::SetPveLevel(int level) {
    position.pveLevel = level;
    RealtimeSaveManager::SavePVELevel(level);
}

void PVEFightManager::SetPveSublevel(int sublevel) {
    position.pveSublevel = sublevel;
    OnPveProgress.Raise();
    RealtimeSaveManager::SavePVESublevel(PveSublevel());
}

void PVEFightManager::PveLevelUp() {
    if (PveSublevel() + 1 < PveLadder::SUBLEVELS) {
        SetPveSublevel(PveSublevel() + 1);
        return;
    }
    // The level goes first, because only the sublevel's setter raises the event and listeners then
    // read both. From level 3, sublevel 9, this leads to level 4, sublevel 0.
    SetPveLevel(PveLevel() + 1);
    SetPveSublevel(0);
}

PVEFightManager::Defenders PVEFightManager::GetDefenders() const {
    const int level = PveLadder::StadiumLevel(PveLevel());
    return {PveLadder::StadiumTeam(level, PveSublevel()), level};
}

}  // namespace game
