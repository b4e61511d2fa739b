/*
 * Opens the mechanic's menu, creating it on first use and showing the existing one afterwards, and
 * supplies the button that does so.
 */
#include "game/goons/mechanic/mechanic_view.h"

#include "game/core/audio/audio_controller.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/reference_manager.h"
#include "game/goons/mechanic/mechanic_menu.h"
#include "game/shell/popups/create_panel.h"

namespace game {

void MechanicView::Open() {
    // Static, so that it outlasts the call: a second tap while the menu is still being made finds
    // the task running and does not start another menu.
    static Task<Object> creation;

    if (!PlayerProfileManager::instance->MechanicUnlocked() || creation.IsRunning()) {
        return;
    }
    if (MechanicMenu::instance) {
        MechanicMenu::instance->SetActive(true);
    } else {
        creation = CreatePanel::CreateMenu(InfoPopupType::MechanicMenu, 0,
                                           ReferenceManager::instance->MechanicHolder());
    }
}

// The city's side button, which wears a lock until the mechanic is open for business.
class MechanicButton : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        Self<Button>().OnClick(this, [] {
            AudioController::PlaySound(Sound::DefaultClick);
            MechanicView::Open();
        });
    }

    void OnFrame() override {
        // Asked every frame, so the lock goes away without any unlocking event.
        lockedIndicator.SetActive(!PlayerProfileManager::instance->MechanicUnlocked());
    }

    Object lockedIndicator = Find("lockedIndicator");
};

REGISTER_COMPONENT(MechanicButton);

}  // namespace game
