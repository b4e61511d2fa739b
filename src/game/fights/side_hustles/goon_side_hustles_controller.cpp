/*
 * Builds one hustle for each definition, joins it with its saved state, and ends it once the clock
 * passes its time. OnCreated loads from an empty snapshot, so the list is already filled before a
 * real save replaces it.
 */
#include "game/fights/side_hustles/goon_side_hustles_controller.h"

#include "game/core/clock/time_manager.h"
#include "game/goons/model/goon_script.h"
#include "services/database/snapshot.h"

namespace game {

REGISTER_COMPONENT(GoonSideHustlesController);

void GoonSideHustlesController::OnCreated() {
    LoadData({});
}

void GoonSideHustlesController::LoadData(const services::Snapshot& saved) {
    hustles.clear();
    for (const GoonSideHustleModel& model : GoonSideHustleModel::All()) {
        hustles.emplace_back(model,
                             FromJson<GoonSideHustleSaveData>(saved.Child(model.Id()).RawJson()));
    }
    // Ends at once the hustles whose time ran out while the game was closed.
    FinishThoseOver();
}

bool GoonSideHustlesController::IsHustling(const GoonScript& goon) {
    return instance && std::ranges::any_of(instance->hustles, [&](const GoonSideHustle& hustle) {
               // A finished hustle still holds its goons until the reward is claimed, so only
               // NotActive lets them go.
               return hustle.State() != GoonSideHustleState::NotActive &&
                      hustle.Holds(goon.data.id);
           });
}

bool GoonSideHustlesController::HasClaimableReward() const {
    return std::ranges::count(hustles, GoonSideHustleState::Finished, &GoonSideHustle::State) > 0;
}

void GoonSideHustlesController::FinishThoseOver() {
    const std::int64_t now = TimeManager::instance->CurrentTimestamp();
    for (GoonSideHustle& hustle : hustles) {
        // Listeners run inside this loop, so they must not add or remove hustles.
        if (hustle.FinishIfOver(now)) {
            OnHustleFinishedOrRewardClaimed();
        }
    }
}

}  // namespace game
