#pragma once

#include "game/cloud/records/user.h"
#include "game/prelude.h"

namespace game {

class PlayerInfoScript;

// The card of a clubmate of lower rank, with the buttons that promote, demote and kick them.
class ManageCardScript : public Component {
public:
    explicit ManageCardScript(Object object);

    static Task<> Open(User member, ClubFirebasePart club);

private:
    void OnCreated() override;

    void UpdateButtons() const;
    void AskToKick(bool asking) const;
    Task<> ChangeRole(int steps);
    Task<> Kick();

    Task<> action;

    Handle<PlayerInfoScript> card;
    Button promoteButton = Find<Button>("promoteButton");
    Button demoteButton = Find<Button>("demoteButton");
    Button kickButton = Find<Button>("kickButton");
    Object managementButtons = Find("managementButtons");
    Object areYouSureKickPanel = Find("areYouSureKickPanel");
};

}  // namespace game
