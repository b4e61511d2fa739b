#pragma once

#include <map>

#include "game/prelude.h"

namespace game {

// The base of the cues that badge a button while something waits behind it. The badge is the
// button's part "visualQueue" (Cue.qml), and none shows before the tutorial is finished.
class BottomButtonsVisualQueue : public Component {
public:
    using Component::Component;

    virtual void Activate(bool active);

protected:
    // Once the game has loaded: reads the condition, and listens for its changes.
    virtual void Init() = 0;

    // Further badges, on the way to what waits: every object of the scene with that name.
    void ShowIndicators(std::string_view name, bool active);

private:
    void OnStart() override;

    std::map<std::string, bool, std::less<>> indicators;
    const Object visualQueue = Find("visualQueue");
};

}  // namespace game
