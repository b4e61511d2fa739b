#pragma once

#include "game/city/panel/worker_row.h"

namespace game {

// A goon who could go on the side hustle. One that is picked lies under an overlay that takes it
// off again.
class GoonSideHustlesSelectGoonView : public WorkerRow {
public:
    using WorkerRow::WorkerRow;

    void SetGoon(Handle<GoonScript> goon, bool selected);

private:
    void OnCreated() override;
    void Assign() override;
    void Recall() override;

    Button removeOverlay = Find<Button>("removeOverlay");
};

}  // namespace game
