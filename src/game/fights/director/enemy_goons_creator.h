#pragma once

#include <vector>

#include "game/cloud/records/user.h"
#include "game/fights/director/line_up.h"
#include "game/prelude.h"

namespace game {

class GoonItem;

// Makes the opponent's goons and items, and keeps them until the fight is over.
class EnemyGoonsCreator : public Component {
public:
    static inline Handle<EnemyGoonsCreator> instance;

    using Component::Component;

    // The defense team without its gaps. The computer's has the levels of the ladder at `pveLevel`,
    // and a player's those of their saved game, as far as it can be read. It never fails.
    Task<LineUp> CreateGoons(User opponent, int pveLevel);

    void KillChildren();

private:
    Handle<GoonScript> CreateGoon(const DefenderGoonFirebasePart& defender);

    std::vector<Handle<GoonItem>> children;
};

}  // namespace game
