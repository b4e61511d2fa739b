/*
 * Checks two rules of the player's profile: which usernames are accepted, and which country
 * follows from a lookup reply, whatever that reply holds.
 */
#include <gtest/gtest.h>

#include "game/progression/profile/country_dropdown.h"
#include "game/progression/profile/username_rules.h"

namespace game {
namespace {

TEST(Username, HasThreeToTwentyCharactersThatCanBeAKey) {
    using enum UsernameFault;
    // Length is counted in characters: "Éé" is four bytes but too short, while 19 letters and "é"
    // are 21 bytes and still fit.
    const std::pair<std::string, UsernameFault> cases[] = {
        {"Mo", WrongLength},
        {"Éé", WrongLength},
        {"Kev", None},
        {std::string(19, 'a') + "é", None},
        {std::string(21, 'a'), WrongLength},
        {"a/b", WrongCharacters},
        {"Mr. Big", WrongCharacters},
    };
    for (const auto& [name, fault] : cases) {
        EXPECT_EQ(FaultOfUsername(name), fault) << name;
    }
}

TEST(CountryLookup, EveryReplyEndsInAListedCountry) {
    // An unknown code becomes AQ, but a reply without a readable code, such as a number, HTML or
    // nothing, becomes SE.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"countryCode": "DE"})", "DE"},
        {R"({"countryCode": "XK"})", "RS"},
        {R"({"countryCode": "ZZ"})", "AQ"},
        {R"({"countryCode": 7})", "SE"},
        {"<html>", "SE"},
        {"", "SE"},
    };
    for (const auto& [reply, country] : cases) {
        EXPECT_EQ(CountryDropdown::CountryOfReply(reply), country) << reply;
    }
}

}  // namespace
}  // namespace game
