#pragma once

#include "game/prelude.h"
#include "game/progression/profile/country_dropdown.h"

namespace game {

// The form on which a new player chooses a name and a country, and may enter a promo code.
class PlayButton : public Component {
public:
    // The form has been accepted, and its values are in the profile.
    static inline Event<> OnPlayClicked;

    using Component::Component;

private:
    void OnStart() override;

    void SetInteractable();
    Task<> OnClick();
    Task<bool> AcceptPromoCode(std::string code);
    Task<> AcceptName(std::string name);
    void ShowNotice(const Object& notice) const;  // An empty one hides them all.

    bool checking = false;

    Button playButton = Find<Button>("playButton");
    InputField usernameText = Find<InputField>("usernameText");
    InputField promoCodeText = Find<InputField>("promoCodeText");
    Handle<CountryDropdown> dropdown = FindComponent<CountryDropdown>("countryDropdown");
    Object takenText = Find("takenText");
    Object wrongLengthText = Find("wrongLengthText");
    Object wrongCharactersText = Find("wrongCharactersText");
    Object notCheckedText = Find("notCheckedText");
    Object invalidCodeText = Find("invalidCodeText");
};

}  // namespace game
