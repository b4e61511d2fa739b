#pragma once

#include <string>
#include <vector>

#include "engine/widgets/widgets_3d.h"
#include "game/prelude.h"
#include "game/shell/animations/pulse_animation.h"
#include "game/tutorial/narrative/typing_effect.h"

namespace game {

// One line of the opening scene.
struct NarrativeStep {
    enum class Act { None, WalkIn, Dance };

    static std::vector<NarrativeStep> LoadAll();

    std::string message;
    Act act = Act::None;
    bool autoStart = true;  // The line after the fight waits for the player to come back.
    bool welcome = false;
    bool enemyIsActive = false;
    bool enemyIsSpeaking = false;
    bool startPveFight = false;
};

// The opening scene: the player's manager and the enemy have words, then a fight, then more words.
class NarrativeManager : public Component {
public:
    using Component::Component;

private:
    struct Actor {
        Figure figure;
        Object emblem;
        Object speechBox;
        Handle<TypingEffect> storyText;
    };

    Actor FindActor(const std::string& role) const;

    void OnCreated() override;
    Task<> Begin();
    void DisplayNextNarrativeStep();
    void OnCityAfterFight();
    Task<> UpdateUI();
    void EndNarrative();

    Task<> AnimateTransition(Figure figure, bool hitAtTheEnd);
    Task<> AnimateDance(Figure figure);

    std::vector<NarrativeStep> narrativeParts = NarrativeStep::LoadAll();
    int narrativeProgress = 0;
    bool canSkip = true;

    Actor manager = FindActor("manager");
    Actor enemy = FindActor("enemy");
    Object welcomePanel = Find("welcomePanel");
    Text welcomeText = Find<Text>("welcomeText");
    Object narrativePanel = Find("narrativePanel");
    Handle<PulseAnimation> nextButton = FindComponent<PulseAnimation>("nextButton");
};

}  // namespace game
