/*
 * Takes a side hustle from NotActive through InProgress to Finished and back. Goons are assigned
 * to slots, StartHustle notes the time, and the hustle ends when FinishIfOver sees that its time
 * is up or when FinishHustle is paid for. ClaimReward then pays out and resets it. Starting,
 * paying and resetting save the record, while assigning, removing and running out change it only
 * in memory.
 */
#include "game/fights/side_hustles/goon_side_hustle.h"

#include "engine/base/scope_exit.h"
#include "game/cloud/gateway/progress_saves.h"
#include "game/core/clock/time_manager.h"
#include "game/core/notifications/local_notifications.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/wallet/money_manager.h"
#include "game/goons/model/goon_script.h"

namespace game {

using enum GoonSideHustleState;

// These names are the keys in the stored record, so renaming one would leave the values saved
// under the old key unread.
void MapFields(FieldMapper& map, GoonSideHustleSaveData& record) {
    map("startTimestamp", record.startTimestamp);
    map("state", record.state);
    map("goonIds", record.goonIds);
}

GoonSideHustle::GoonSideHustle(const GoonSideHustleModel& model, GoonSideHustleSaveData saved)
    : model(model), record(std::move(saved)) {
    // Makes one entry for each slot: two saved ids for four slots gain two empty ones, and surplus
    // ids are cut off.
    record.goonIds.resize(model.neededGoons, EMPTY_SLOT);
}

std::int64_t GoonSideHustle::Remaining(std::int64_t now) const {
    if (State() != InProgress) {
        return State() == Finished ? 0 : model.duration;
    }
    // With a start at 1000, a duration of 5000 and now at 4000, 2000 is left and Progress gives
    // 0.6. The upper limit matters when now lies before the start, which would otherwise give more
    // than the whole duration.
    return std::clamp<std::int64_t>(record.startTimestamp + model.duration - now, 0,
                                    model.duration);
}

float GoonSideHustle::Progress(std::int64_t now) const {
    return 1 - static_cast<float>(Remaining(now)) / static_cast<float>(model.duration);
}

std::vector<Handle<GoonScript>> GoonSideHustle::Goons() const {
    std::vector<Handle<GoonScript>> goons;
    std::ranges::transform(record.goonIds, std::back_inserter(goons), GoonScript::FindById);
    return goons;
}

bool GoonSideHustle::Holds(int goonId) const {
    return std::ranges::find(record.goonIds, goonId) != record.goonIds.end();
}

bool GoonSideHustle::Assign(int goonId) {
    // IsFull must be ruled out first, as the search below is dereferenced without a check.
    // EMPTY_SLOT itself is refused too: either no slot is free, or Holds finds it.
    if (IsFull() || Holds(goonId)) {
        return false;
    }
    *std::ranges::find(record.goonIds, EMPTY_SLOT) = goonId;
    return true;
}

void GoonSideHustle::Remove(int goonId) {
    std::ranges::replace(record.goonIds, goonId, EMPTY_SLOT);
}

void GoonSideHustle::StartHustle() {
    record.startTimestamp = TimeManager::instance->CurrentTimestamp();
    record.state = InProgress;
    LocalNotifications::ScheduleSideHustle(model.Id(), model.duration);
    SaveAndReport("sideHustleStart");
}

bool GoonSideHustle::FinishIfOver(std::int64_t now) {
    if (State() != InProgress || record.startTimestamp + model.duration >= now) {
        return false;
    }
    record.state = Finished;
    return true;
}

// Finished and stored so however the news of the spent diamonds fares, as they are stored spent.
void GoonSideHustle::FinishHustle() {
    // Runs when the function is left, so after AddDiamonds, even if that throws.
    const ScopeExit finish([this] {
        record.state = Finished;
        LocalNotifications::CancelSideHustle(model.Id());
        SaveAndReport("sideHustleFinished");
    });
    MoneyManager::instance->AddDiamonds(-model.finishForDiamondsPrice);
}

// Over however the news of the rewards ends, so that an error there does not pay them again, and
// each reward and each goon's XP is given all the same; the view that asks may not have heard of
// it, so it asks for nothing once the hustle is over.
void GoonSideHustle::ClaimReward() {
    if (State() != Finished) {
        return;
    }
    // Created after the check, so an unfinished hustle is not reset. The reset empties the slots,
    // but only after GiveEach has used the goons collected from them.
    const ScopeExit over([this] { ResetHustle(); });
    std::vector<std::function<void()>> parts;
    for (const Content& reward : model.rewards) {
        parts.emplace_back([&reward] { reward.GiveReward(); });
    }
    for (const Handle<GoonScript>& goon : Goons()) {
        parts.emplace_back([this, goon] {
            if (goon) {
                goon->SetXP(goon->XP() + model.xpRewardForEachGoon);
            } else {
                Log::Warning("Found null goon.");
            }
        });
    }
    GiveEach(parts);
}

void GoonSideHustle::ResetHustle() {
    // The old startTimestamp may stay, as it is read only while the hustle is in progress.
    record.state = NotActive;
    std::ranges::fill(record.goonIds, EMPTY_SLOT);
    LocalNotifications::CancelSideHustle(model.Id());
    SaveAndReport("sideHustleReset");
}

void GoonSideHustle::SaveAndReport(std::string_view event) const {
    RealtimeSaveManager::SaveGoonSideHustle(model.Id(), ToJson(record));
    // The hustle's id is also its index in the rarity names, so each id needs an entry there.
    AnalyticsManager::SendGoogleAnalytics(event, {{"rarity", GOON_RARITY_NAMES[model.Id()]}});
}

}  // namespace game
