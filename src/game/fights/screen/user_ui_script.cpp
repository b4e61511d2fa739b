/*
 * Shows one side of the fight: name, power, picture, country, club and health. SetUser fills the
 * header from a profile, and Introduce may later replace the name, picture and power of a
 * computer. Health is read from the director's battle for the side that isPlayer names.
 */
#include "game/fights/screen/user_ui_script.h"

#include "game/core/art/country_data.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/text/kmb_helper.h"
#include "game/fights/director/fight_manager.h"

namespace game {
namespace {

constexpr const char* UNNAMED = "VIRE BRAWLOCK";
constexpr const char* NO_COUNTRY = "AQ";
constexpr const char* COUNTRY_OF_THE_TUTORIAL = "FR";

}  // namespace

void UserUIScript::OnCreated() {
    healthFill.SetColors(isPlayer);
}

void UserUIScript::SetUser(User shown) {
    user = std::move(shown);
    UpdateNameAndPower();
    profileIcon.SetSprite(PlayerProfileManager::GetPlayerIcon(user.playerIcon));

    // Asked for once, as a computer's country can be drawn at random: a second call could give a
    // flag that does not match the code beside it.
    const std::string code = CountryCode();
    countryFlag.SetSprite(CountryData::Get().GetFlagByCountry(code));
    countryCode.SetPlain(code);

    clubBadge.Show(user.clubId);
}

void UserUIScript::Introduce(std::string name, const std::string& picture, float goonPower) {
    // Changes the header's own copy of the user, so GetUser returns the new name and power from
    // here on.
    user.username = std::move(name);
    user.goonPower = goonPower;
    profileIcon.SetSprite(picture);
    UpdateNameAndPower();
}

void UserUIScript::UpdateNameAndPower() const {
    usernameText.SetPlain(Username());
    goonPowerText.Set(KMBHelper::Create(user.goonPower, false));
}

// The fallback is for display only, and user.username itself stays empty.
std::string UserUIScript::Username() const {
    return user.username.empty() ? UNNAMED : user.username;
}

std::string UserUIScript::CountryCode() const {
    if (!IsComputer(user)) {
        return user.country.empty() ? NO_COUNTRY : user.country;
    }
    if (!PlayerProfileManager::instance->TutorialFinished()) {
        return COUNTRY_OF_THE_TUTORIAL;
    }
    const std::vector<std::string>& codes = CountryData::Get().countryCodes;
    return codes.at(Random::Cosmetic().Int(0, static_cast<int>(codes.size()) - 1));
}

// Must run before the first UpdateHealthUI of a fight, as maxHealth starts at 0 and is not read
// again there.
void UserUIScript::UpdateMaxHealth() {
    maxHealth = FightManager::instance->GetBattle().MaxHealth(isPlayer);
}

void UserUIScript::UpdateHealthUI() const {
    const int health = FightManager::instance->GetBattle().Health(isPlayer);
    healthFill.AnimateHealthbar(health, maxHealth);
    healthText.Set(fmt::format("{}/{}", health, maxHealth));
}

REGISTER_COMPONENT(UserUIScript);

}  // namespace game
