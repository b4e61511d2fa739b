#include "game/progression/missions/mission_manager.h"

namespace game {

// For developers: switches between the tutorial's own missions and regular ones.
class TutorialMIssionsSettingsButton : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        Self<Button>().OnClick(this, [this] {
            bool& tutorialMissions = MissionManager::instance->tutorialMissions;
            tutorialMissions = !tutorialMissions;
            Self().Set("isOn", tutorialMissions);
        });
    }
};

REGISTER_COMPONENT(TutorialMIssionsSettingsButton);

}  // namespace game
