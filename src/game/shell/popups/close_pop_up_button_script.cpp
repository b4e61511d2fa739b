/*
 * Opens and closes a popup that stays in the scene, fading its blur through the template's
 * "amount". Open and Close share one `fade` task, and each cancels the previous fade before
 * starting its own. `closing` marks a fade-out under way, and InstantClose is the end state of
 * every way of closing.
 */
#include "game/shell/popups/close_pop_up_button_script.h"

#include "game/core/audio/audio_controller.h"
#include "game/shell/scene_names.h"

namespace game {

REGISTER_COMPONENT(ClosePopUpButtonScript);

namespace {

constexpr float FADE_SECONDS = 0.2f;

}  // namespace

void ClosePopUpButtonScript::OnCreated() {
    for (const Object& button : ObjectsNamedBy(Self(), "closedBy")) {
        Button(button).OnClick(this, [this] {
            AudioController::PlaySound(Sound::BackClick);
            Close();
        });
    }
}

// An ancestor that is hidden stops the fade, which must not leave a bare blur behind.
void ClosePopUpButtonScript::OnDisabled() {
    if (closing) {
        InstantClose();
    } else if (IsActive()) {
        ShowBlur(1);
    }
}

void ClosePopUpButtonScript::Open() {
    // A fade-out left running would end in InstantClose and hide the popup just opened.
    fade.Cancel();
    closing = false;
    SetActive(true);
    for (const Object& child : Self().Children()) {
        child.SetActive(child.SiblingIndex() == 0);
    }
    ShowBlur(1);
    // Under a hidden ancestor no fade runs, and the blur stays at the full 1 set above.
    if (IsActiveInHierarchy()) {
        fade = Run(Tween(FADE_SECONDS, [this](float share) { ShowBlur(share); }));
    }
}

void ClosePopUpButtonScript::Close() {
    if (!IsActiveInHierarchy()) {
        InstantClose();
    } else if (!std::exchange(closing, true)) {
        fade.Cancel();
        Self().Child(0).SetActive(false);
        fade = Run(FadeOut());
    }
}

void ClosePopUpButtonScript::InstantClose() {
    fade.Cancel();
    // Cleared before SetActive(false), so that OnDisabled does not come back here.
    closing = false;
    Self().Child(0).SetActive(false);
    ShowBlur(0);
    SetActive(false);
}

Task<> ClosePopUpButtonScript::FadeOut() {
    const auto fading = Tween(FADE_SECONDS, [this](float share) { ShowBlur(1 - share); });
    co_await Run(fading);
    InstantClose();
}

void ClosePopUpButtonScript::ShowBlur(float share) const {
    Self().Set("amount", share);
}

}  // namespace game
