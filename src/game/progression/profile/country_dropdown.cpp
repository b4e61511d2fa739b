/*
 * Lists every country with its code, name and flag, and translates between the position in that
 * list and the country code. It can also preselect a country from a geolocation reply.
 */
#include "game/progression/profile/country_dropdown.h"

#include <nlohmann/json.hpp>

#include "engine/text/text_tools.h"
#include "game/core/art/country_data.h"
#include "services/services.h"

namespace game {

void CountryDropdown::OnCreated() {
    Dropdown::OnCreated();
    const CountryData& countries = CountryData::Get();
    std::vector<OptionData> list;
    // The options keep the order of countryCodes, so an option's position is also its index there.
    // Country and SetCountry depend on this.
    for (std::size_t index = 0; index < countries.countryCodes.size(); ++index) {
        list.push_back(
            {countries.countryCodes[index] + " - " + ToUpper(countries.countryNames[index]),
             countries.countryFlags[index]});
    }
    SetOptions(std::move(list));
}

std::string CountryDropdown::Country() const {
    return Value() == NO_CHOICE ? "" : CountryData::Get().countryCodes.at(Value());
}

void CountryDropdown::SetCountry(std::string_view countryCode) {
    SetValue(CountryData::Get().GetIndexByCountry(countryCode));
}

Task<> CountryDropdown::GetCountryCodeFromIPAddress() {
    const std::string address = services::Settings().Text("geolocation.address");
    if (address.empty()) {
        co_return;
    }
    const int preset = Value();
    const services::HttpResponse response = co_await services::Http().Get(address + "/json");
    // The reply may come late. It is dropped if the value has changed since the request or the
    // list is open at that moment.
    if (Value() == preset && !Property<bool>("open")) {
        SetCountry(CountryOfReply(response.body));
    }
}

std::string CountryDropdown::CountryOfReply(std::string_view reply) {
    // With exceptions turned off, a broken reply parses to a discarded value, in which find
    // reaches the end just as for a missing key.
    const auto json = nlohmann::json::parse(reply, nullptr, false);
    const auto found = json.find("countryCode");
    if (found == json.end() || !found->is_string()) {
        return "SE";
    }
    const auto code = found->get<std::string>();
    if (CountryData::Get().GetIndexByCountry(code) >= 0) {
        return code;
    }
    // A reply without a text code gives SE, while a code that is not listed gives AQ, except that
    // an unlisted XK gives RS.
    return code == "XK" ? "RS" : "AQ";
}

REGISTER_COMPONENT(CountryDropdown);

}  // namespace game
