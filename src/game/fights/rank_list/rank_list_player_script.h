#pragma once

#include "game/fights/matchmaking/player_row.h"

namespace game {

// One player of a rank list. A tap opens their card, or the player's own profile.
class RankListPlayerScript : public PlayerRow {
public:
    explicit RankListPlayerScript(Object object);

    // Rank 0 is none.
    void SetUser(const User& shown, int rank);

private:
    void OnCreated() override;
    void OnClick() const;

    Text rankText = Find<Text>("rankText");
    Image rankImage = Find<Image>("rankImage");
};

}  // namespace game
