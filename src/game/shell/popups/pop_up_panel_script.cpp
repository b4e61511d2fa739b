/*
 * Gives a popup's buttons their standard closing behaviour. CloseOnBack and CloseOnConfirm differ
 * only in button and sound.
 */
#include "game/shell/popups/pop_up_panel_script.h"

#include "game/core/audio/audio_controller.h"
#include "game/shell/popups/blur_script.h"

namespace game {

REGISTER_COMPONENT(PopUpPanelScript);

namespace {

void CloseOn(PopUpPanelScript& popup, std::string_view button, Sound sound, Action effect) {
    popup.Self().Find<Button>(button).OnClick(&popup, [&popup, sound, effect] {
        AudioController::PlaySound(sound);
        if (effect) {
            // Runs before Close, so the effect can still use the popup.
            effect();
        }
        popup.Close();
    });
}

}  // namespace

void PopUpPanelScript::CloseOnBack(Action effect) {
    CloseOn(*this, "closeButton", Sound::BackClick, std::move(effect));
}

void PopUpPanelScript::CloseOnConfirm(Action effect) {
    CloseOn(*this, "confirmButton", Sound::DefaultClick, std::move(effect));
}

void PopUpPanelScript::Close() const {
    // Released first, so that the overlay no longer counts this popup. Without a BlurScript above
    // it, releasing is all.
    Release();
    if (const auto overlay = Self().GetComponentInParent<BlurScript>()) {
        overlay->CloseIfNoChildren();
    }
}

}  // namespace game
