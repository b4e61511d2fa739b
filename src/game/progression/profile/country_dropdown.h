#pragma once

#include "game/shell/input/dropdown.h"

namespace game {

// A drop-down of every country (CountryDropdown.qml).
class CountryDropdown : public Dropdown {
public:
    using Dropdown::Dropdown;

    // As a two-letter code; empty while none is chosen. Setting one that is not listed chooses
    // none.
    std::string Country() const;
    void SetCountry(std::string_view countryCode);

    // Preselects the country of the player's internet address, unless they choose first. Without a
    // geolocation service in the settings nothing changes.
    Task<> GetCountryCodeFromIPAddress();

    // The listed country that stands for an answer of that service, however broken.
    static std::string CountryOfReply(std::string_view reply);

private:
    void OnCreated() override;
};

}  // namespace game
