#pragma once

#include "game/fights/side_hustles/goon_side_hustle.h"
#include "game/prelude.h"

namespace services {
class Snapshot;
}

namespace game {

// Keeps the four side hustles, and ends each when its time is up.
class GoonSideHustlesController : public Component {
public:
    static inline Handle<GoonSideHustlesController> instance;

    using Component::Component;

    // From the saved game's "goonSideHustles", which need not exist. The clock must be set.
    void LoadData(const services::Snapshot& saved);

    // From the start of its hustle until the reward is claimed, a goon can't fight or take a job.
    static bool IsHustling(const GoonScript& goon);
    bool HasClaimableReward() const;

    void OnHustleFinishedOrRewardClaimed() { OnRewardClaimable.Raise(HasClaimableReward()); }
    // Every frame, and before anything is sold against the time that is left.
    void FinishThoseOver();

    // With whether any reward waits.
    Event<bool> OnRewardClaimable;

    std::vector<GoonSideHustle> hustles;  // By rarity.

private:
    void OnCreated() override;
    void OnFrame() override { FinishThoseOver(); }
};

}  // namespace game
