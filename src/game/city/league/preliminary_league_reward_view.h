#pragma once

#include "game/prelude.h"

namespace game {

// The gold safe that ends the preliminary league, when the player's rating starts over.
class PreliminaryLeagueRewardView : public Component {
public:
    using Component::Component;

    static void Create();

private:
    void OnCreated() override;
    void Claim();
};

}  // namespace game
