#pragma once

#include "game/city/panel/worker_row.h"

namespace game {

// A row of the goon picker: the cash and the luck that a goon would bring the selected building.
class SingleGoonPanelScript : public WorkerRow {
public:
    using WorkerRow::WorkerRow;

    void SetGoonScript(Handle<GoonScript> goon);

private:
    void Assign() override;
    void Recall() override;
    void OnClickOpenGoonPanel() override;  // Opens the goon's own screen.
};

}  // namespace game
