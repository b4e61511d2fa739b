/*
 * Declares the inbox row, which is filled through SetNotification and then handles its own clicks.
 */
#pragma once

#include "game/prelude.h"
#include "game/progression/inbox/notification.h"

namespace game {

// One entry of the inbox (NotificationRow.qml), with whatever can be done about it.
class NotificationHolder : public Component {
public:
    using Component::Component;

    void SetNotification(const Notification& shown);

private:
    void OnCreated() override;

    // Shared by the row itself and its review button.
    void OnClick() const;
    void Retaliate() const;
    void OpenClub() const;

    // A blank hustle entry until SetNotification runs, as Notification has no default constructor.
    Notification notification{HustleNotification{}};

    Text titleText = Find<Text>("titleText");
    Text timeText = Find<Text>("timeText");
    Object country = Find("country");
    Button retaliateButton = Find<Button>("retaliateButton");
    Object retaliateText = Find("retaliateText");
    Button openInviteButton = Find<Button>("openInviteButton");
    Button reviewButton = Find<Button>("ReviewButton");
};

}  // namespace game
