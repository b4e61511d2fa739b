/*
 * Plays the opening scene line by line and then hands over to the tutorial. Begin hides the city
 * and the missions and lets the title stand, after which taps go through DisplayNextNarrativeStep
 * to UpdateUI, which shows the line at narrativeProgress. A fight line switches the scene off
 * until OnCityAfterFight brings it back on the next line. After the last line EndNarrative
 * restores the city and the missions, calls NarrativeDone and releases the scene.
 */
#include "game/tutorial/narrative/narrative_manager.h"

#include "engine/text/text_tools.h"
#include "game/city/camera/camera_script.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/scene/game_manager.h"
#include "game/fights/hub/fight_button_script.h"
#include "game/goons/figures/goon_goon_screen_animation.h"
#include "game/goons/model/addressables_manager.h"
#include "game/goons/model/goon_script.h"
#include "game/progression/missions/mission_manager.h"
#include "game/shell/popups/create_panel.h"
#include "game/tutorial/director/tutorial_manager.h"
#include "game/tutorial/steps/tutorial_cast.h"

namespace game {
namespace {

constexpr float TITLE_SECONDS = 3;
constexpr float WALK_SECONDS = 2;
constexpr float SECONDS_BEFORE_WALKER_SPEAKS = 1.6f;
constexpr float HIT_SECONDS = 1;

// Listed in the same order as the values of Act; keep the two in step.
constexpr auto ACT_NAMES = std::to_array<std::string_view>({"None", "WalkIn", "Dance"});

NarrativeStep ReadLine(const DataNode& line) {
    using Act = NarrativeStep::Act;
    return {.message = line.Text("message", ""),
            .act = line.Has("act") ? line["act"].OneOf<Act>(ACT_NAMES) : Act::None,
            .autoStart = line.Bool("autoStart", true),
            .welcome = line.Bool("welcome", false),
            .enemyIsActive = line.Bool("enemyIsActive", false),
            .enemyIsSpeaking = line.Bool("enemyIsSpeaking", false),
            .startPveFight = line.Bool("startPveFight", false)};
}

Handle<GoonScript> FirstOwnedGoon() {
    // A goon is granted first if the player has none, since the return below takes the front of
    // the list.
    if (GoonScript::GetNumberOfGoonsInPossession() == 0) {
        AddressablesManager::GrantGoon(TutorialCast::Get().tutorialManagerGoonData);
    }
    return GoonScript::InstantiatedGoonScripts().front();
}

}  // namespace

std::vector<NarrativeStep> NarrativeStep::LoadAll() {
    const DataNode lines = DataNode::Load("data/tutorial/story.json")["narrative"];
    std::vector<NarrativeStep> steps = lines.List(ReadLine);
    // UpdateUI reads the first line without a check, and OnCityAfterFight needs a line after the
    // fight, so neither an empty list nor a closing fight is accepted.
    lines.Require(!steps.empty() && !steps.back().startPveFight, "must end with a spoken line");
    return steps;
}

NarrativeManager::Actor NarrativeManager::FindActor(const std::string& role) const {
    return {Find<Figure>(role + "Figure"), Find(role + "Emblem"), Find(role + "SpeechBox"),
            FindComponent<TypingEffect>(role + "StoryText")};
}

void NarrativeManager::OnCreated() {
    for (const Actor& actor : {manager, enemy}) {
        actor.storyText->OnTyped.Add(this, [this] { nextButton->StartPulsating(); });
    }
    LoadManager::WhenLoaded(this, [this] { Begin(); });
}

Task<> NarrativeManager::Begin() {
    MissionManager::instance->ActivateMissions(false);
    CameraScript::instance->SetCityVisible(false);

    const Handle<GoonScript> managerGoon = FirstOwnedGoon();
    const GoonData& enemyGoon = TutorialCast::Get().tutorialEnemyGoonData;
    manager.figure.SetLook(managerGoon->DressedLook());
    manager.speechBox.Set("speakerName", ToUpper(managerGoon->data.name));
    enemy.figure.SetLook(enemyGoon.look);
    enemy.speechBox.Set("speakerName", ToUpper(enemyGoon.name));

    // The button and the fight event are connected only after the title, so taps cannot skip it.
    co_await Seconds(TITLE_SECONDS);
    Find<Button>("mainButton").OnClick(this, [this] { DisplayNextNarrativeStep(); });
    GameManager::instance->OnCityAfterFight.Add(this, [this] { OnCityAfterFight(); });
    UpdateUI();
}

void NarrativeManager::DisplayNextNarrativeStep() {
    if (!canSkip) {
        return;
    }
    AudioController::PlaySound(Sound::DefaultClick);
    if (++narrativeProgress < std::ssize(narrativeParts)) {
        UpdateUI();
    } else {
        EndNarrative();
    }
}

void NarrativeManager::OnCityAfterFight() {
    SetActive(true);
    narrativeParts.at(narrativeProgress + 1).autoStart = true;
    DisplayNextNarrativeStep();
    // The call above cannot have ended the scene, because a fight is never the last line, so
    // missions stay off for the lines to come.
    MissionManager::instance->ActivateMissions(false);
}

Task<> NarrativeManager::UpdateUI() {
    const NarrativeStep& line = narrativeParts[narrativeProgress];
    welcomePanel.SetActive(line.welcome);
    narrativePanel.SetActive(!line.welcome);
    if (line.welcome) {
        welcomeText.Set(line.message);
        co_return;
    }
    if (!line.autoStart) {
        co_return;
    }
    if (line.startPveFight) {
        SetActive(false);
        FightButtonScript::PVEOnClick(true);
        co_return;
    }

    manager.figure.SetActive(true);
    enemy.figure.SetActive(line.enemyIsActive);
    enemy.emblem.SetActive(line.enemyIsActive);
    manager.speechBox.SetActive(false);
    enemy.speechBox.SetActive(false);
    nextButton->StopPulsating();

    const Actor& speaker = line.enemyIsSpeaking ? enemy : manager;
    speaker.emblem.SetActive(true);
    if (line.act == NarrativeStep::Act::WalkIn) {
        // Not awaited: the walk takes 2 seconds and the speech starts after 1.6, so the walker
        // speaks while finishing the walk. Taps and the next button are off until then, which
        // keeps another line from starting too early.
        AnimateTransition(speaker.figure, line.enemyIsSpeaking);
        canSkip = false;
        nextButton->SetActive(false);
        co_await Seconds(SECONDS_BEFORE_WALKER_SPEAKS);
        canSkip = true;
    } else if (line.act == NarrativeStep::Act::Dance) {
        AnimateDance(speaker.figure);
    }
    nextButton->SetActive(true);
    speaker.speechBox.SetActive(true);
    speaker.storyText->SetText(line.message);
}

void NarrativeManager::EndNarrative() {
    CameraScript::instance->SetCityVisible(true);
    MissionManager::instance->ActivateMissions(true);
    TutorialManager::instance->NarrativeDone();
    CreatePanel::OnlyInfoPopup(InfoPopupType::StartNarrativeRewardCash);
    // Comes last, because the scene is given up here.
    Release();
}

// The figure is taken by value because the coroutine runs on beside UpdateUI; the tween's
// reference points at the copy in this coroutine's own frame. With the hit it lasts 3 seconds in
// all, 2 of walking and 1 of attacking.
Task<> NarrativeManager::AnimateTransition(Figure figure, bool hitAtTheEnd) {
    figure.SetBool("Walking", true);
    co_await Tween(WALK_SECONDS, [&figure](float t) { figure.Set("walked", t); });
    figure.SetBool("Walking", false);
    if (hitAtTheEnd) {
        figure.SetBool("Attacking", true);
        co_await Seconds(HIT_SECONDS);
        figure.SetBool("Attacking", false);
    }
}

Task<> NarrativeManager::AnimateDance(Figure figure) {
    constexpr auto DANCER = static_cast<std::size_t>(GoonType::Manager);
    figure.SetBool("StarUp2", true);
    // The length is the one for GoonType::Manager, whichever figure dances.
    co_await Seconds(GoonGoonScreenAnimation::starUp2AnimationLengths[DANCER]);
    figure.SetBool("StarUp2", false);
}

REGISTER_COMPONENT(NarrativeManager);

}  // namespace game
