#pragma once

#include "game/prelude.h"

namespace game {

// The popup that shows what one sublevel pays: the base reward, and the bonus that the player gets.
class PveRewardPanelScript : public Component {
public:
    using Component::Component;

    static Task<> Open(int sublevel);

    // Fills the parts "regularReward" and "bonusReward" (PveReward.qml) of a popup or of a step.
    static void ShowRewards(const Object& holder, int sublevel);

private:
    void UpdateUI(int sublevel) const;

    Text subLevelText = Find<Text>("subLevelText");
};

// "7/3": a step of the player's level, as the player counts.
std::string PveStepText(int sublevel);

}  // namespace game
