#include "game/core/content/content.h"
#include "game/prelude.h"

namespace game {

// Gives the fixed reward that its `property string reward` names, on the first press only.
class ClaimRewardButton : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        static const std::map<std::string, Content> REWARDS = {
            {"BronzeSafes", {ContentType::BronzeSafes, 10}},
            {"Torches", {ContentType::Torches, 500}},
            {"Diamonds", {ContentType::Diamonds, 10}},
            {"Cash", {ContentType::Cash, 20}},
        };
        const Content reward = REWARDS.at(Property<std::string>("reward"));
        button.OnClick(this, [this, reward] {
            button.ClickListeners().Remove(this);
            reward.GiveReward();
        });
    }

    Button button = Self<Button>();
};

REGISTER_COMPONENT(ClaimRewardButton);

}  // namespace game
