#pragma once

#include "game/cloud/records/club_records.h"
#include "game/prelude.h"

namespace game {

// The player's own screen. It opens on its home page, which shows who they are and their club; its
// other tabs are the login calendar, the mail and the settings.
class PlayerProfileScript : public Component {
public:
    static inline Handle<PlayerProfileScript> instance;

    using Component::Component;

    void Open() const;
    void UpdateUI() const;

private:
    void OnCreated() override;
    void OnEnabled() override;

    void UpdateCollectionTexts() const;
    Task<> LoadThisUsersClub();
    void UpdateClubUI(const ClubFirebasePart& club) const;
    void ShowClubState(const Object& state) const;

    Button homePage = Find<Button>("homePage");
    Button changePictureButton = Find<Button>("changePictureButton");
    Button changeNameButton = Find<Button>("changeNameButton");
    Object noClubScreen = Find("noClubScreen");
    Object loadingClubScreen = Find("loadingClubScreen");
    Object clubPanel = Find("clubPanel");
};

}  // namespace game
