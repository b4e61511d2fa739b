/*
 * Drives the settings page. Each switch keeps one preference as 1 or 0 under its parent's name,
 * and the page's buttons open popups, achievements and the consent form.
 */
#include "engine/platform/preferences.h"
#include "game/core/audio/audio_controller.h"
#include "game/prelude.h"
#include "game/shell/account/account_popups.h"
#include "game/shell/popups/create_panel.h"
#include "game/shop/achievements/cloud_once_service.h"
#include "game/shop/adverts/gdpr_script.h"

namespace game {
namespace {

// A switch for the preference that its parent is named after. All are on until switched off.
class SwitchScript : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        // A preference never saved reads as 1, which is on. The state is restored before the
        // handler is attached, so restoring it neither saves nor plays a sound.
        Self<Toggle>().SetOn(Preferences::GetInt(Key(), 1) == 1);
        Self<Toggle>().OnToggled(this, [this](bool isOn) { ChangeSetting(isOn); });
    }

    void ChangeSetting(bool isOn) const {
        // Saved before the audio controller is told, so that the new value is already in place
        // when it reacts.
        Preferences::SetInt(Key(), isOn ? 1 : 0);
        AudioController::PlaySound(Sound::OnOff);
        if (Key() == "Music") {
            AudioController::SettingChanged();
        }
    }

    // Renaming the parent object changes the key: the saved choice is no longer found and the
    // switch is on again. The name Music is also compared above.
    std::string Key() const { return Self().Parent().Name(); }
};

Task<> OpenNotificationPreferences() {
    const PopUp popup = co_await CreatePanel::Open("UI_PU_NotificationPreferences");
    popup->CloseOnBack();
}

// The buttons of the settings page.
class SettingsScript : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        OnTap("notificationsButton", [] { OpenNotificationPreferences(); });
        OnTap("achievementsButton", [] { CloudOnceService::ShowAchievements(); });
        OnTap("consentButton", [] { GDPRScript::instance->ShowConsentForm(); });
        OnTap("deleteMyAccountButton", [] { CreatePanel::DeleteMyAccount(); });
    }

    void OnTap(std::string_view button, Action action) const {
        Find<Button>(button).OnClick(this, std::move(action));
    }
};

}  // namespace

REGISTER_COMPONENT(SwitchScript);
REGISTER_COMPONENT(SettingsScript);

}  // namespace game
