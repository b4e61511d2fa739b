#include "game/prelude.h"
#include "game/progression/missions/mission_manager.h"

namespace game {

// Ticks off what the player has done towards leaving the city.
class MissionInfoPopupView : public Component {
public:
    using Component::Component;

private:
    void OnEnabled() override {
        const auto& chain = *MissionManager::instance;
        checkBox1.SetOn(chain.BoughtBuildings());
        checkBox2.SetOn(chain.BoughtBuildings() && !chain.HasWinStadiumMission());
        Self().Set("missionGoal", chain.MissionGoal());
    }

    Toggle checkBox1 = Find<Toggle>("checkBox1");
    Toggle checkBox2 = Find<Toggle>("checkBox2");
};

REGISTER_COMPONENT(MissionInfoPopupView);

}  // namespace game
