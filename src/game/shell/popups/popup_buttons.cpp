/*
 * Wires three kinds of button to what they open when pressed. Two of them turn the text of their
 * infoPopupType property into an enum value, one for an information popup and one for a menu that
 * it keeps; the third hands over to the ReferenceManager.
 */
#include "game/shell/popups/popup_buttons.h"

#include "game/core/scene/reference_manager.h"
#include "game/shell/popups/create_panel.h"
#include "game/shell/scene_names.h"

namespace game {

REGISTER_COMPONENT(CreateInfoPanel);
REGISTER_COMPONENT(CreateMenu);
REGISTER_COMPONENT(TakeMeThereSystemMail);

namespace {

InfoPopupType PopupTypeOf(const Object& button) {
    return PopupInfoEnumExtension::FromName(button.Get<std::string>("infoPopupType"));
}

}  // namespace

void CreateInfoPanel::OnCreated() {
    Self<Button>().OnClick(this,
                           [type = PopupTypeOf(Self())] { CreatePanel::OnlyInfoPopup(type); });
}

void CreateMenu::OnCreated() {
    Self<Button>().OnClick(this, [this] { Open(); });
}

Task<> CreateMenu::Open() {
    // Until the first load is done, menu is still empty, so a second press would start another
    // one. It is dropped instead.
    if (loading.IsRunning()) {
        co_return;
    }
    if (!menu) {
        const Object holder = RequireNear(Self(), Property<std::string>("holder"));
        loading = CreatePanel::CreateMenu(PopupTypeOf(Self()), 0, holder);
        menu = co_await loading;
    }
    menu.SetActive(true);
}

void TakeMeThereSystemMail::OnCreated() {
    Self<Button>().OnClick(this, [this] { OnClick(); });
}

void TakeMeThereSystemMail::OnClick() const {
    ReferenceManager::instance->OpenSystemMail();
}

}  // namespace game
