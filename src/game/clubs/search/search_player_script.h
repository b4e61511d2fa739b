#pragma once

#include "game/cloud/records/user.h"
#include "game/prelude.h"

namespace game {

// Looks a player up by their exact name or their id, and invites them to the player's club.
class SearchPlayerScript : public Component {
public:
    using Component::Component;

    static Task<> Open();

private:
    void OnCreated() override;

    Task<> Search();
    void Invite() const;
    void ShowOnly(const Object& shown) const;
    void ShowError(const std::string& error) const;

    std::optional<User> found;

    InputField inputField = Find<InputField>("playerField");
    Button searchButton = Find<Button>("searchButton");
    Object prompt = Find("prompt");
    Object searchingText = Find("searchingText");
    Object notFoundText = Find("notFoundText");
    Object card = Find("playerInfo");
    Text errorText = Find<Text>("errorText");
    Object inviteSentPopUp = Find("inviteSentPopUp");
};

}  // namespace game
