#include "game/core/scene/reference_manager.h"

namespace game {
namespace {

// The city's two buttons that lead to the shop's free rewards.
class RewardShortcuts : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        safeRewardsButton.OnClick(this, [] { ReferenceManager::instance->OpenShopSafes(); });
        diamondsRewardsButton.OnClick(this,
                                      [] { ReferenceManager::instance->OpenDailyDiamondsAds(); });
    }

    Button safeRewardsButton = Find<Button>("safeRewardsButton");
    Button diamondsRewardsButton = Find<Button>("diamondsRewardsButton");
};

}  // namespace

REGISTER_COMPONENT(RewardShortcuts);

}  // namespace game
