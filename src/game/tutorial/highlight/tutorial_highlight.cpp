/*
 * Draws the current substep over the game and reports when the player has done it.
 * SetActiveElement takes a substep, LayOut looks its target up afresh each frame and decides what
 * is visible, and ButtonOnClick passes a tap on to the target, marks the substep done and raises
 * OnSubstepExit. The state they share is the borrowed currentSubstep pointer, which TurnOff
 * clears, and secondsShown, which limits how long taps are blocked for a missing target.
 */
#include "game/tutorial/highlight/tutorial_highlight.h"

#include "engine/text/markup.h"
#include "engine/text/text_tools.h"
#include "game/core/art/sprite_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/game_manager.h"
#include "game/tutorial/highlight/tutorial_target.h"
#include "game/tutorial/steps/tutorial_cast.h"
#include "game/tutorial/steps/tutorial_step.h"

namespace game {
namespace {

using Kind = TutorialSubstep::Kind;

// How long taps stay blocked for a target that has yet to appear. It is short, so that a target
// that never comes cannot lock the player out.
constexpr float SECONDS_TO_APPEAR = 1;

// An object counts as within itself, and an empty object is within nothing, so a substep without a
// target is behind whichever overlay is active.
bool IsWithin(Object object, const Object& ancestor) {
    while (object && object != ancestor) {
        object = object.Parent();
    }
    return static_cast<bool>(object);
}

// The player deals with a popup first, unless it is the popup that the tutorial points into.
bool IsBehindAPopup(const Object& target) {
    const Object& safeArea = GameManager::instance->SafeArea();
    for (const Object& overlay : {safeArea.Child("Blur"), safeArea.Child("EventBlur")}) {
        if (overlay.IsActiveInHierarchy()) {
            return !IsWithin(target, overlay);
        }
    }
    return false;
}

}  // namespace

void TutorialHighlight::OnCreated() {
    button.OnClick(this, [this] { ButtonOnClick(); });
    Find<Button>("pointingFinger").OnClick(this, [this] { ButtonOnClick(); });
    storyPopup.OnClick(this, [this] {
        // A tap on the box counts only for Story substeps; the other kinds are done through the
        // button or the finger.
        if (currentSubstep && currentSubstep->kind == Kind::Story) {
            AudioController::PlaySound(Sound::DefaultClick);
            ButtonOnClick();
        }
    });
}

void TutorialHighlight::SetActiveElement(TutorialSubstep& substep, bool enemySpeaks) {
    // Showing the same substep again keeps its clock and does not replay the pop-in. The swiping
    // finger is hidden for a new one, so AnimateSwipingHand has to come after this call.
    if (std::exchange(currentSubstep, &substep) != &substep) {
        secondsShown = 0;
        swipingFinger.SetActive(false);
        pointer.Set("side", substep.fingerSide);
        ShowStory(enemySpeaks);
    }
    SetActive(true);
    LayOut();
}

void TutorialHighlight::TurnOff() {
    currentSubstep = nullptr;
    SetActive(false);
}

void TutorialHighlight::AnimateSwipingHand(bool swipeUp) const {
    swipingFinger.Set("directionUp", swipeUp);
    swipingFinger.SetActive(true);
}

float TutorialHighlight::UpperStoryBoxBottom() const {
    if (!currentSubstep || !storyPopup.IsActiveInHierarchy() ||
        currentSubstep->storyPopupPosition != StoryPopupPosition::Up) {
        return 0;
    }
    const Rect box = storyPopup.ScreenRect();
    return box.y + box.height;
}

void TutorialHighlight::OnFrame() {
    secondsShown += Time::Delta();
    LayOut();
}

void TutorialHighlight::ShowStory(bool enemySpeaks) const {
    const TutorialCast& cast = TutorialCast::Get();
    const GoonData& goon = enemySpeaks ? cast.tutorialEnemyGoonData : cast.tutorialManagerGoonData;
    speaker.SetLook(goon.look);
    storyPopup.Set("speakerName", ToUpper(goon.name));
    storyPopup.Set("hostile", enemySpeaks);
    storyPopup.Set("backdrop", SpriteManager::Get().rarityBackgroundImages[enemySpeaks ? 2 : 1]);
    storyPopup.Set("place", static_cast<int>(currentSubstep->storyPopupPosition));
    storyPopup.Set("awaitsTap", currentSubstep->kind == Kind::Story);
    // The name is escaped because the story text is read as markup, and characters in a username
    // must not turn into formatting.
    storyText.Set(ReplaceAll(currentSubstep->storyText, "*USERNAME*",
                             EscapeMarkup(PlayerProfileManager::instance->Username())));
    storyPopup.Call("popIn");
}

void TutorialHighlight::LayOut() const {
    const TutorialSubstep& substep = *currentSubstep;
    const std::optional<TutorialTarget> target = TutorialTarget::Of(substep);
    const bool needsTarget = substep.kind == Kind::ColliderClick || !substep.target.empty();
    const bool covered = IsBehindAPopup(target ? target->object : Object());
    // A Story substep with no target path is ready as soon as no popup is open, and shows its text
    // without a pointer.
    const bool ready = !covered && (target || !needsTarget);
    const bool inAFight = !GameManager::instance->mainCanvas.IsActive();
    // At 0.4 seconds a missing target still keeps the block up; at 1 second the comparison fails
    // and taps pass again. In a fight the block waits until the target is there.
    const bool expected = !covered && !inAFight && secondsShown < SECONDS_TO_APPEAR;

    clickBlock.SetActive(substep.shouldEnableClickBlock && (ready || expected));
    storyPopup.SetActive(ready && !substep.storyText.empty());
    clickBlock.Set("dims", storyPopup.IsActive() && !swipingFinger.IsActive());
    pointer.SetActive(ready && target);
    if (target) {
        pointer.SetPosition({target->screenRect.x, target->screenRect.y});
        pointer.SetSize(target->screenRect.Size());
        button.SetActive(!substep.shouldDisableButton);
    }
}

void TutorialHighlight::ButtonOnClick() {
    // Kept locally, since the press below runs game code that may change currentSubstep before
    // done is set.
    TutorialSubstep* const substep = currentSubstep;
    if (!substep) {
        return;
    }
    if (substep->kind != Kind::Story) {
        const std::optional<TutorialTarget> target = TutorialTarget::Of(*substep);
        if (!target || !target->press) {
            return;
        }
        target->press();
    }
    // Set before the event, so that listeners already find the substep done.
    substep->done = true;
    OnSubstepExit.Raise();
}

REGISTER_COMPONENT(TutorialHighlight);

}  // namespace game
