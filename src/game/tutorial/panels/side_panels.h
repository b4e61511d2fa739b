#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

// Panels for a scene to tell more than fits a step. The step lists do without them.
namespace game {

// A long text, a page at a time.
class TutorialStoryPopUpPanel : public Component {
public:
    static constexpr int PAGE_LENGTH = 110;

    using Component::Component;

    // Appears after a pause, and drops the unread pages of an earlier text.
    Task<> setUpAndShow(std::string text);
    void nextStoryPart();

private:
    void OnCreated() override;

    std::vector<std::string> tekstovi;  // the pages
    std::size_t brojSkrinova = 0;       // the index of the last page
    std::size_t brojacSkrinova = 0;     // the index of the page shown
    Text textStory = Find<Text>("textStory");
};

// Two lines of advice.
class TutorialQuickTipPanel : public Component {
public:
    using Component::Component;

    // Appears after a pause.
    Task<> setUpAndShow(std::string descriptionText1, std::string descriptionText2);

private:
    void OnCreated() override;

    Text description1 = Find<Text>("description1");
    Text description2 = Find<Text>("description2");
};

}  // namespace game
