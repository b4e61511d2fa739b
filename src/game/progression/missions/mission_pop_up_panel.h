#pragma once

#include "game/prelude.h"

namespace game {

class MissionButton;

// Shows one slot's mission and reward. Its button claims, or takes the player to the task.
class MissionPopUpPanel : public Component {
public:
    static inline Handle<MissionPopUpPanel> instance;

    using Component::Component;

    void SetUpPanel(Handle<MissionButton> caller);

    const Button missionPopUpButton = Find<Button>("missionPopUpButton");

private:
    void OnCreated() override;
    void OnMainButton();

    Handle<MissionButton> missionButton;
    bool claim = false;
    Button closeButton = Find<Button>("closeButton");
};

namespace CreatePanel {

// The one popup that the slots share. Empty if it has to be made while another popup is loading.
Task<Handle<MissionPopUpPanel>> Mission();

}  // namespace CreatePanel
}  // namespace game
