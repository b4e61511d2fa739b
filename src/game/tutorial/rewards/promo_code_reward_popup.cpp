#include "game/tutorial/rewards/promo_code_reward_popup.h"

#include "engine/base/scope_exit.h"
#include "game/core/content/content.h"
#include "game/core/wallet/money_manager.h"
#include "game/goons/cards/goon_icon_controller.h"
#include "game/goons/model/addressables_manager.h"
#include "game/goons/model/goon_script.h"
#include "game/shell/popups/create_panel.h"
#include "game/tutorial/steps/tutorial_cast.h"

namespace game {
namespace {

constexpr int SILVER_SAFES = 3;
constexpr int OF_EACH_CONSUMABLE = 2;

class PromoCodeRewardPopup : public Component {
public:
    using Component::Component;

    void GiveRewards() const {
        const ScopeExit shown([this] { UpdateUI(); });
        GivePromoCodeRewards();
    }

private:
    void UpdateUI() const {
        const auto& goonRewards = TutorialCast::Get().promoGoonRewards;
        for (std::size_t index = 0; index < goonRewards.size(); ++index) {
            goonControllers.at(index)->LoadAsSlotGoon(GoonScript::FindById(goonRewards[index]->id));
        }
    }

    const std::vector<Handle<GoonIconController>> goonControllers =
        Self().GetComponentsInChildren<GoonIconController>();
};

}  // namespace

void GivePromoCodeRewards() {
    std::vector<std::function<void()>> parts{[] {
        Content{ContentType::SilverSafes, SILVER_SAFES}.GiveReward();
    }};
    for (const GoonData* goon : TutorialCast::Get().promoGoonRewards) {
        parts.emplace_back([goon] { AddressablesManager::GrantGoon(*goon); });
    }
    for (const ConsumableType type :
         {ConsumableType::GoonJailBailouts, ConsumableType::RechargeBatteries,
          ConsumableType::BuildingResumes}) {
        parts.emplace_back(
            [type] { MoneyManager::instance->AddConsumable(type, OF_EACH_CONSUMABLE); });
    }
    GiveEach(parts);
}

Task<PopUp> CreatePanel::PromoCodeRewardsPopUp() {
    const PopUp popup = co_await Open("UI_PU_ELEMENT_PromoCodeRewardsPopup");
    // Unlike most popups, both of its buttons close it without a sound. They are wired before the
    // grant, so that the popup can be closed whatever the grant's news does.
    for (const Button& button : {popup->closeButton, popup->confirmButton}) {
        button.OnClick(popup.Get(), [popup] { popup->Close(); });
    }
    // The popup only shows what it grants: an error in the grant is logged, and the starter gifts
    // that wait for the popup come once it is closed.
    RunGuarded([&popup] { popup->Self().RequireComponent<PromoCodeRewardPopup>()->GiveRewards(); });
    co_return popup;
}

REGISTER_COMPONENT(PromoCodeRewardPopup);

}  // namespace game
