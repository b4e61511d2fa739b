#pragma once

#include "game/cloud/records/user.h"
#include "game/clubs/emblem/club_badge.h"
#include "game/fights/field/healthbar.h"
#include "game/prelude.h"

namespace game {

// The header of one side: who they are, and how much health their team has left.
class UserUIScript : public Component {
public:
    using Component::Component;

    const User& GetUser() const { return user; }
    void SetUser(User shown);

    // The computer's team is introduced by its goons, once they exist.
    void Introduce(std::string name, const std::string& picture, float goonPower);

    void UpdateMaxHealth();
    void UpdateHealthUI() const;

    // As they are shown, for the end screen. The name was typed by a player.
    std::string Username() const;
    std::string Flag() const { return countryFlag.Sprite(); }

private:
    void OnCreated() override;

    void UpdateNameAndPower() const;
    std::string CountryCode() const;

    const bool isPlayer = Property<bool>("isPlayer");
    User user;
    int maxHealth = 0;

    Text usernameText = Find<Text>("usernameText");
    Image profileIcon = Find<Image>("profileIcon");
    Text goonPowerText = Find<Text>("goonPowerText");
    Image countryFlag = Find<Image>("countryFlag");
    Text countryCode = Find<Text>("countryCode");
    Healthbar healthFill = Find<Healthbar>("healthFill");
    Text healthText = Find<Text>("healthText");
    ClubBadge clubBadge{Find("clubEmblem"), Find<Text>("clubEmblemText"), Find("noClubEmblem"), ""};
};

}  // namespace game
