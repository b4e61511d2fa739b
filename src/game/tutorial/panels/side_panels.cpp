/*
 * Shows long story texts and short tips on top of the tutorial, and handles the speaker's portrait
 * and the skip switch. Both panels fill in their text first, wait, and only then activate
 * themselves, so they never appear with old text. The story panel cuts its text into pages up
 * front, and its button steps through them until the panel closes and forgets them.
 */
#include "game/tutorial/panels/side_panels.h"

#include "engine/platform/preferences.h"
#include "engine/text/text_tools.h"
#include "game/core/art/sprite_manager.h"
#include "game/tutorial/director/tutorial_manager.h"

namespace game {
namespace {

constexpr float SECONDS_BEFORE_SHOWING = 2;
constexpr const char* SKIP_PREFERENCE = "skipTutorial";

// The picture of whoever speaks at the current step.
class StoryPortraitImage : public Component {
public:
    using Component::Component;

private:
    void OnEnabled() override {
        const auto& sprites = SpriteManager::Get();
        // Without a tutorial manager in the scene, the ordinary speaker is shown.
        const bool enemy = TutorialManager::instance && TutorialManager::instance->EnemySpeaks();
        Self<Image>().SetSprite(enemy ? sprites.storyEnemyPortrait : sprites.storySpeakerPortrait);
    }
};

// Records on this device that the player would rather skip the tutorial.
class SkipTutorialButton : public Component {
public:
    using Component::Component;

private:
    // Any stored value but 1 means not skipping.
    static bool IsSkipping() { return Preferences::GetInt(SKIP_PREFERENCE) == 1; }

    void OnCreated() override {
        skipping.SetActive(IsSkipping());
        Self<Button>().OnClick(this, [this] {
            Preferences::SetInt(SKIP_PREFERENCE, IsSkipping() ? 0 : 1);
            // Read back from the preference, so that the mark shows what was stored.
            skipping.SetActive(IsSkipping());
        });
    }

    Object skipping = Find("skipping");
};

}  // namespace

void TutorialStoryPopUpPanel::OnCreated() {
    Find<Button>("nextStoryButton").OnClick(this, [this] { nextStoryPart(); });
}

Task<> TutorialStoryPopUpPanel::setUpAndShow(std::string text) {
    if (text.empty()) {
        co_return;
    }
    tekstovi.clear();
    brojacSkrinova = 0;
    do {
        tekstovi.push_back(FirstCharacters(text, PAGE_LENGTH));
        // A page is measured in characters but erased by its size in bytes, which differ once a
        // text holds multibyte characters.
        text.erase(0, tekstovi.back().size());
    } while (CharacterCount(tekstovi.back()) == PAGE_LENGTH);
    // A text of 250 characters gives pages of 110, 110 and 30, so this becomes 2.
    brojSkrinova = tekstovi.size() - 1;
    textStory.SetPlain(tekstovi.front());

    co_await Seconds(SECONDS_BEFORE_SHOWING);
    SetActive(true);
}

void TutorialStoryPopUpPanel::nextStoryPart() {
    // Counts up before comparing: with a last index of 2, the third call finds 3 and closes the
    // panel.
    if (++brojacSkrinova <= brojSkrinova) {
        textStory.SetPlain(tekstovi[brojacSkrinova]);
    } else {
        brojacSkrinova = brojSkrinova = 0;
        tekstovi.clear();
        SetActive(false);
    }
}

void TutorialQuickTipPanel::OnCreated() {
    Find<Button>("closeTipButton").OnClick(this, [this] { SetActive(false); });
}

Task<> TutorialQuickTipPanel::setUpAndShow(std::string descriptionText1,
                                           std::string descriptionText2) {
    description1.Set(descriptionText1);
    description2.Set(descriptionText2);
    co_await Seconds(SECONDS_BEFORE_SHOWING);
    SetActive(true);
}

REGISTER_COMPONENT(TutorialStoryPopUpPanel);
REGISTER_COMPONENT(TutorialQuickTipPanel);
REGISTER_COMPONENT(StoryPortraitImage);
REGISTER_COMPONENT(SkipTutorialButton);

}  // namespace game
