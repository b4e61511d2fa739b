/*
 * Runs a shop button that trades diamonds for some hours of cash or torch production. A click
 * opens a confirmation panel, and confirming it checks the balance, takes the diamonds, reports
 * the purchase and pays out. The button's label, the panel and the payment each work out the
 * amount afresh, so each follows the production rate of its own moment.
 */
#include "engine/base/scope_exit.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/text/kmb_helper.h"
#include "game/core/text/strings.h"
#include "game/core/wallet/money_manager.h"
#include "game/shell/popups/create_panel.h"
#include "game/shell/popups/shortage_popups.h"
#include "game/shop/consumables/consumable_rules.h"
#include "game/shop/currency/currency.h"

namespace game {

// Sells `hours` of cash or torch production for `price` diamonds, after asking once more.
class BuyCurrencyButton : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        Self<Button>().OnClick(this, [this] { SetUpPanel(); });
    }

    void OnEnabled() override { Self().Set("amount", KMBHelper::Create(Amount(), true)); }

    Task<> SetUpPanel();
    void Buy(const Object& origin) const;

    double Amount() const {
        return ConsumableRules::BoughtReward(ProductionPerHour(currency), hours);
    }

    Currency currency = Property<bool>("torches") ? Currency::Torches : Currency::Cash;
    int hours = Property<int>("hours");
    int price = Property<int>("price");
};

Task<> BuyCurrencyButton::SetUpPanel() {
    AudioController::PlaySound(Sound::DefaultClick);
    const PopUp panel = co_await CreatePanel::Open("RawCurrencyPanel");
    const bool cash = currency == Currency::Cash;
    const Object view = panel->Self();
    view.Set("title", fmt::format("{} {}", hours,
                                  cash ? Strings::HoursOfCash() : Strings::HoursOfTorches()));
    view.Set("picture", Property<std::string>("sprite"));
    view.Set("stageColor", Property<Color>("tone"));
    panel->moneyAmount.Set(fmt::format("{} \n\n <sprite={}>  {}", Strings::YouWillGet(),
                                       cash ? 5 : 3, KMBHelper::Create(Amount(), true)));
    panel->confirmButton.SetText(fmt::format("{} {}     <sprite=11>", Strings::BuyFor(), price));
    panel->CloseOnBack();
    // The confirm button is captured by itself so that Buy has a place for the particles to start
    // from.
    panel->CloseOnConfirm([this, origin = panel->confirmButton] { Buy(origin); });
}

void BuyCurrencyButton::Buy(const Object& origin) const {
    // The balance is checked at confirmation, not when the panel opens. With a price of 50, a
    // balance of 50 is enough and 49 leads to the pop-up instead.
    if (MoneyManager::instance->Diamonds() < price) {
        CreatePanel::NoDiamonds();
        return;
    }
    {
        // Paid out however the news of the spent diamonds fares.
        const ScopeExit payOut(
            [this, amount = Amount(), origin] { PayOut(currency, amount, origin); });
        // The amount was fixed when the guard above was built; the payment itself comes at the
        // closing brace, after the analytics call and before the sound.
        MoneyManager::instance->AddDiamonds(-price);
        AnalyticsManager::SendGoogleAnalytics(
            "rawCurrencyBought",
            {{"currencyHours", hours},
             {"currencyType", currency == Currency::Cash ? "cash" : "torches"}});
    }
    AudioController::PlaySound(Sound::BuyFromShop);
}

REGISTER_COMPONENT(BuyCurrencyButton);

}  // namespace game
