#pragma once

#include "game/prelude.h"
#include "game/shell/popups/info_popup_type.h"

// Buttons that open what their `property string infoPopupType` names, such as "RechargesInfo".
namespace game {

// Opens an information popup.
class CreateInfoPanel : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override;
};

// Makes a menu on the first press, under the object that its `holder` names, and shows the same
// one again on later presses.
class CreateMenu : public Component {
public:
    using Component::Component;

    Task<> Open();
    Object Menu() const { return menu; }

private:
    void OnCreated() override;

    Object menu;
    Task<Object> loading;
};

// Leads from a popup to the letters that Torchtown itself sent: the mail tab of the profile.
class TakeMeThereSystemMail : public Component {
public:
    using Component::Component;

    void OnClick() const;

private:
    void OnCreated() override;
};

}  // namespace game
