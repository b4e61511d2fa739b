#pragma once

#include "game/cloud/records/load_records.h"
#include "game/fights/pve/pve_ladder.h"
#include "game/prelude.h"

namespace game {

// Where the player stands on the ladder. Both numbers count from 0, and their setters save.
class PVEFightManager : public Component {
public:
    struct Defenders {
        DefenseTeam team;
        int level = 0;  // Of the ladder, where the team's NPCs are listed.
    };

    static inline Handle<PVEFightManager> instance;

    using Component::Component;

    // For the load: nothing is saved or raised.
    void LoadData(const PVEFightManagerLoad& load) { position = load; }

    int PveLevel() const { return position.pveLevel; }
    void SetPveLevel(int level);
    int PveSublevel() const { return position.pveSublevel; }
    void SetPveSublevel(int sublevel);

    // One sublevel on, and after the last to the next level.
    void PveLevelUp();

    // Those who hold the stadium.
    Defenders GetDefenders() const;

    // Raised whenever the sublevel is set.
    Event<> OnPveProgress;

private:
    PVEFightManagerLoad position;
};

}  // namespace game
