#include "game/tutorial/rewards/promo_code_reward_popup.h"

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
        Content{ContentType::SilverSafes, SILVER_SAFES}.GiveReward();
        for (const ConsumableType type :
             {ConsumableType::GoonJailBailouts, ConsumableType::RechargeBatteries,
              ConsumableType::BuildingResumes}) {
            MoneyManager::instance->AddConsumable(type, OF_EACH_CONSUMABLE);
        }
        const auto& goonRewards = TutorialCast::Get().promoGoonRewards;
        for (std::size_t index = 0; index < goonRewards.size(); ++index) {
            AddressablesManager::GrantGoon(*goonRewards[index]);
            goonControllers.at(index)->LoadAsSlotGoon(GoonScript::FindById(goonRewards[index]->id));
        }
    }

private:
    const std::vector<Handle<GoonIconController>> goonControllers =
        Self().GetComponentsInChildren<GoonIconController>();
};

}  // namespace

Task<PopUp> CreatePanel::PromoCodeRewardsPopUp() {
    const PopUp popup = co_await Open("UI_PU_ELEMENT_PromoCodeRewardsPopup");
    popup->Self().RequireComponent<PromoCodeRewardPopup>()->GiveRewards();
    // Unlike most popups, both of its buttons close it without a sound.
    for (const Button& button : {popup->closeButton, popup->confirmButton}) {
        button.OnClick(popup.Get(), [popup] { popup->Close(); });
    }
    co_return popup;
}

REGISTER_COMPONENT(PromoCodeRewardPopup);

}  // namespace game
