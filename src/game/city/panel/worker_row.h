#pragma once

#include "game/prelude.h"

namespace game {

class GoonScript;

// A goon in a list of candidates for a job: who he is, where he works now, and one button that
// assigns him, recalls him or bails him out. Its template derives from WorkerRow.qml.
class WorkerRow : public Component {
public:
    using Component::Component;

    // A tap on the row or its button.
    void OnClick();

    Handle<GoonScript> goonScript;

protected:
    // Without a goon it shows a vacancy.
    void ShowGoon(Handle<GoonScript> goon);

    virtual void Assign() = 0;
    virtual void Recall() = 0;
    virtual void Bailout();
    virtual void OnClickOpenGoonPanel() { OnClick(); }

    void OnCreated() override;

private:
    void RefreshWorkingAt() const;
};

}  // namespace game
