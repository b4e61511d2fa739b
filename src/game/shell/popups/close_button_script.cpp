/*
 * Switches off a named object on a click, either at once or after the player confirms in a popup.
 */
#include "game/shell/popups/close_button_script.h"

#include "game/core/audio/audio_controller.h"
#include "game/shell/popups/create_panel.h"
#include "game/shell/scene_names.h"

namespace game {

REGISTER_COMPONENT(CloseButtonScript);

void CloseButtonScript::OnCreated() {
    Self<Button>().OnClick(this, [this] {
        // Read at each press; a template without the property closes at once.
        if (PropertyOr(Self(), "asksFirst", false)) {
            CloseWithCheck();
        } else {
            Close();
        }
    });
}

void CloseButtonScript::Close() const {
    RequireNear(Self(), Property<std::string>("toClose")).SetActive(false);
    AudioController::PlaySound(Sound::BackClick);
}

Task<> CloseButtonScript::CloseWithCheck() {
    const PopUp question = co_await CreatePanel::CustomInfoPopupWithReturn(
        "ARE YOU SURE", "YOU ALREADY LOST A CHARGE");
    // Close hangs on the confirm button alone, so backing out of the question leaves the object
    // open.
    question->confirmButton.OnClick(this, [this] { Close(); });
}

}  // namespace game
