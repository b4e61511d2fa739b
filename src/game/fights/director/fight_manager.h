#pragma once

#include "game/fights/director/fight_type.h"
#include "game/prelude.h"

namespace game {

// The director of the fight scene, which is shown in place of the city for as long as a fight
// lasts.
class FightManager : public Component {
public:
    static inline Handle<FightManager> instance;

    // With 1, on every victory.
    static inline Event<int> OnAnyFightWon;

    using Component::Component;

    // Clears the last fight away and picks the next map.
    void RefreshScene();

    // Set by whoever starts a fight, before FightUIManager::SetUser.
    FightType fightType = FightType::PveFight;
    bool isClubFight = false;
    int contributionPointsAmountChosen = 0;  // What winning a club fight brings the club.
};

}  // namespace game
