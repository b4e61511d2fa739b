/*
 * Runs the paid form for a new name, a new country or both. Each edit works out again which notice
 * to show and whether the button can be tapped. A tap hands copies of the inputs to a coroutine,
 * which looks up a changed name, checks the diamonds again and only then applies the change.
 * Applying it charges one price, updates the profile, redraws the profile screen and closes the
 * popup.
 */
#include "engine/base/scope_exit.h"
#include "engine/text/text_tools.h"
#include "game/cloud/gateway/reads.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/wallet/money_manager.h"
#include "game/progression/profile/country_dropdown.h"
#include "game/progression/profile/player_profile_script.h"
#include "game/progression/profile/profile_popups.h"
#include "game/progression/profile/username_rules.h"
#include "game/shell/popups/create_panel.h"

namespace game {
namespace {

// One price however much changes. It is the button's text, the limit in CanPay and the sum
// charged, so the three can't drift apart.
constexpr int PRICE_IN_DIAMONDS = 25;

bool CanPay() {
    return MoneyManager::instance->Diamonds() >= PRICE_IN_DIAMONDS;
}

// The form that changes the player's name and country.
class ChangeCountryScript : public Component {
public:
    using Component::Component;

    // Must be called once the popup is open, as it fills in the current values and attaches the
    // handlers.
    void Show();

private:
    void UpdateButtonInteractability() const;
    void ShowNotice(const Object& notice) const;  // An empty one hides them all.
    std::string TypedName() const { return Trimmed(usernameInputField.GetText()); }
    // A saved country that the list lacks shows as no choice, which is no change.
    bool CountryChosen() const {
        const std::string country = countryDropdown->Country();
        // The empty check comes first because no choice also differs from a saved country, and
        // would otherwise count as a change.
        return !country.empty() && country != PlayerProfileManager::instance->Country();
    }

    Task<> CheckUsername(std::string name, std::string country);
    void Apply(const std::string& name, const std::string& country) const;

    // True while a name is being looked up. It keeps the button off, so a second tap can't start
    // another look-up or pay twice.
    bool checking = false;

    InputField usernameInputField = Find<InputField>("usernameInputField");
    Handle<CountryDropdown> countryDropdown = FindComponent<CountryDropdown>("countryDropdown");
    Button button = Find<Button>("confirmButton");
    Object takenText = Find("takenText");
    Object wrongLengthText = Find("wrongLengthText");
    Object wrongCharactersText = Find("wrongCharactersText");
    Object notCheckedText = Find("notCheckedText");
    Object noDiamondsText = Find("noDiamondsText");
};

void ChangeCountryScript::Show() {
    button.SetText(std::to_string(PRICE_IN_DIAMONDS));
    usernameInputField.SetText(PlayerProfileManager::instance->Username());
    countryDropdown->SetCountry(PlayerProfileManager::instance->Country());
    // The handlers are attached below, so the first state of the button and the notices is set by
    // hand.
    UpdateButtonInteractability();

    usernameInputField.OnEdited(this,
                                [this](const std::string&) { UpdateButtonInteractability(); });
    countryDropdown->OnValueChanged.Add(this, [this] { UpdateButtonInteractability(); });
    button.OnClick(this, [this] { CheckUsername(TypedName(), countryDropdown->Country()); });
}

void ChangeCountryScript::UpdateButtonInteractability() const {
    const PlayerProfileManager& profile = *PlayerProfileManager::instance;
    const UsernameFault fault = FaultOfUsername(TypedName());
    // One obstacle at a time, with a fault in the name ahead of a lack of diamonds. With 24
    // diamonds and a valid name the result is noDiamondsText; with 25 it is an empty object, which
    // lets the button work.
    const Object obstacle = fault == UsernameFault::WrongLength       ? wrongLengthText
                            : fault == UsernameFault::WrongCharacters ? wrongCharactersText
                            : CanPay()                                ? Object()
                                                                      : noDiamondsText;
    const bool changed = TypedName() != profile.Username() || CountryChosen();
    ShowNotice(obstacle);
    button.SetInteractable(changed && !obstacle && !checking);
}

// Showing one notice hides the other four, so two never stand together.
void ChangeCountryScript::ShowNotice(const Object& notice) const {
    for (const Object& each :
         {takenText, wrongLengthText, wrongCharactersText, notCheckedText, noDiamondsText}) {
        each.SetActive(each == notice);
    }
}

// The form can be edited and diamonds can go during the look-up, so what was asked for is what is
// applied, and the price is checked last.
Task<> ChangeCountryScript::CheckUsername(std::string name, std::string country) {
    // A change of country alone skips the look-up and goes straight to the payment.
    if (name != PlayerProfileManager::instance->Username()) {
        checking = true;
        UpdateButtonInteractability();
        const Task<std::string> holder = RealtimeSaveManager::ReadUsernameHolder(name);
        co_await holder.Settled();
        checking = false;
        // Has to come before the notice below, since it calls ShowNotice itself and would hide the
        // result of the look-up.
        UpdateButtonInteractability();
        // Failed is asked first, as a failed look-up has no result to read. An empty holder means
        // that the name is free.
        if (holder.Failed() || !holder.Result().empty()) {
            ShowNotice(holder.Failed() ? notCheckedText : takenText);
            co_return;
        }
    }
    if (CanPay()) {
        Apply(name, country);
    }
}

void ChangeCountryScript::Apply(const std::string& name, const std::string& country) const {
    PlayerProfileManager& profile = *PlayerProfileManager::instance;
    {
        // Changed however the news of the spent diamonds fares.
        const ScopeExit change([&] {
            // Runs when the block is left, even by an exception from AddDiamonds. Each part is
            // compared with the profile, so only what differs is written.
            if (name != profile.Username()) {
                profile.SetUsername(name, profile.Username());
            }
            if (!country.empty() && country != profile.Country()) {
                profile.SetCountry(country);
            }
        });
        MoneyManager::instance->AddDiamonds(-PRICE_IN_DIAMONDS);
    }
    // Stands after the block so that the screen is drawn with the new name and country already
    // set.
    PlayerProfileScript::instance->UpdateUI();
    Self().RequireComponent<PopUpPanelScript>()->Close();
}

}  // namespace

Task<> CreatePanel::ChangeNameAndCountry() {
    const PopUp popup = co_await Open("UI_PU_ChangeNameAndCountry");
    popup->CloseOnBack();
    popup->Self().RequireComponent<ChangeCountryScript>()->Show();
}

REGISTER_COMPONENT(ChangeCountryScript);

}  // namespace game
