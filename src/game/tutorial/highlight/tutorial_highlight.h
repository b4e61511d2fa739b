#pragma once

#include "engine/widgets/widgets_3d.h"
#include "game/prelude.h"

namespace game {

struct TutorialSubstep;

// Shows one substep over everything else: a frame and a finger on its target, a button that stands
// in for the target, a block against other taps, and what the speaker has to say.
class TutorialHighlight : public Component {
public:
    static inline Handle<TutorialHighlight> instance;

    using Component::Component;

    // The substep must outlive its showing.
    void SetActiveElement(TutorialSubstep& substep, bool enemySpeaks);
    void TurnOff();

    void AnimateSwipingHand(bool swipeUp) const;

    // Where a story box in the upper part of the screen ends, in design units from the top; 0
    // while none stands there. Banners that slide in from the top keep below it.
    float UpperStoryBoxBottom() const;

    // The player has done what the substep asked, and its target has been pressed.
    Event<> OnSubstepExit;

private:
    void OnCreated() override;
    void OnFrame() override;

    void ShowStory(bool enemySpeaks) const;
    void LayOut() const;
    void ButtonOnClick();

    TutorialSubstep* currentSubstep = nullptr;
    float secondsShown = 0;

    Object clickBlock = Find("clickBlock");
    Object pointer = Find("tutorialPointer");
    Button button = Find<Button>("tutorialButton");
    Button storyPopup = Find<Button>("storyPopup");
    Text storyText = Find<Text>("storyText");
    Figure speaker = Find<Figure>("speaker");
    Object swipingFinger = Find("swipingFinger");
};

}  // namespace game
