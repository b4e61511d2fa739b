#pragma once

#include "game/cloud/records/record_json.h"
#include "game/fights/side_hustles/goon_side_hustle_model.h"
#include "game/prelude.h"

namespace game {

class GoonScript;

// Stored by number.
enum class GoonSideHustleState { NotActive, InProgress, Finished };

// What is stored at Users/<id>/goonSideHustles/<hustle id>.
struct GoonSideHustleSaveData {
    std::int64_t startTimestamp = 0;
    GoonSideHustleState state = GoonSideHustleState::NotActive;
    std::vector<int> goonIds;  // One for each slot.
};

void MapFields(FieldMapper& map, GoonSideHustleSaveData& record);

// One side hustle and the goons on it. Whoever calls a step has checked that it is due.
class GoonSideHustle {
public:
    static constexpr int EMPTY_SLOT = -1;

    GoonSideHustle(const GoonSideHustleModel& model, GoonSideHustleSaveData saved);

    GoonSideHustleState State() const { return record.state; }

    // Milliseconds left, and the share that is done: 0 before the start and 1 at the end.
    std::int64_t Remaining(std::int64_t now) const;
    float Progress(std::int64_t now) const;

    // By slot; empty for a free one, or for a goon that is no longer owned.
    std::vector<Handle<GoonScript>> Goons() const;
    bool Holds(int goonId) const;
    bool IsFull() const { return !Holds(EMPTY_SLOT); }

    // Into the first free slot. False when there is none, or the goon already has one.
    bool Assign(int goonId);
    void Remove(int goonId);

    void StartHustle();
    // Whether it has just run out. That is not saved, as every load finds it out again.
    bool FinishIfOver(std::int64_t now);
    // At once, for diamonds.
    void FinishHustle();
    // Pays the rewards and the XP, and resets; nothing unless it is finished.
    void ClaimReward();
    void ResetHustle();

    const GoonSideHustleModel& model;

private:
    void SaveAndReport(std::string_view event) const;

    GoonSideHustleSaveData record;
};

}  // namespace game
