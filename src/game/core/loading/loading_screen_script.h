#pragma once

#include "game/prelude.h"

namespace game {

// Covers the game, and holds its time still, until it has loaded and the player is ready.
class LoadingScreenScript : public Component {
public:
    static constexpr int STEPS = 27;

    // Whoever moves the player to another county leaves its name under this preference, and the
    // next loading screen announces it.
    static constexpr std::string_view COUNTY_NAME_PREFERENCE = "CurrentCountyName";

    // Empty once the screen has closed.
    static inline Handle<LoadingScreenScript> instance;

    using Component::Component;

    void AddLoadingProgress(int steps);
    bool LoadingDone() const { return loadingProgress == STEPS; }

    // From the frame after the one that first showed "DONE!", while the player has yet to tap.
    bool ShowsDone() const { return curtainLifted; }

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void AnnounceNewCounty();
    Task<> AnimateTexts();
    Task<> LiftCurtain();

    int loadingProgress = 0;
    float secondsDone = 0;
    bool curtainLifted = false;
    Task<> textRoutine;
    Task<> curtainLift;

    Slider loadingBar = Find<Slider>("loadingBar");
    Text percentageText = Find<Text>("percentageText");
    Text loadingText = Find<Text>("loadingText");
    Text loadingSomethingText = Find<Text>("loadingSomethingText");
    Text versionText = Find<Text>("versionText");
    Text countyNameText = Find<Text>("countyNameText");
    Object playButton = Find("playButton");
    Object curtain = Find("curtain");
};

}  // namespace game
