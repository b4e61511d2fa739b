#pragma once

#include <set>

#include "game/core/content/content.h"
#include "game/prelude.h"

namespace services {
class Snapshot;
}

namespace game {

// One node of the trophy road, from data/fights/trophy_road.json.
struct TrophyRoadReward {
    // In ascending order of rating.
    static const std::vector<TrophyRoadReward>& All();

    // The first that lies above a rating; null past the end of the road.
    static const TrophyRoadReward* Next(float rating);

    int mmr = 0;  // The rating that it asks for, and the key of its saved claim.
    Content content;
};

// Knows which rewards of the trophy road the player has taken, and announces one that a fight has
// brought within reach.
class PvpTrophyRewardsManager : public Component {
public:
    static inline Handle<PvpTrophyRewardsManager> instance;

    using Component::Component;

    // From the saved game's "trophyRoadRewardClaimed", which need not exist.
    void LoadClaimed(const services::Snapshot& snapshot);

    bool Claimed(const TrophyRoadReward& reward) const { return claimed.contains(reward.mmr); }
    bool Claimable(const TrophyRoadReward& reward) const;

    // Pays and saves, if it is claimable.
    void Claim(const TrophyRoadReward& reward);

private:
    // Its object is hidden for the length of a fight.
    void OnFrame() override;
    void OnEnabled() override;

    std::set<int> claimed;
    const TrophyRoadReward* nextBeforeFight = nullptr;
};

}  // namespace game
