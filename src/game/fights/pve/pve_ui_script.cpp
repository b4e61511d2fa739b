/*
 * Shows the ladder screen, with a row of steps for the player's current level and the button for
 * the next fight. The steps are made at the first update and only refilled after that. Updates
 * come from the screen being enabled and from PVEFightManager's progress event, and each one
 * redraws everything from the manager's level and sublevel.
 */
#include "game/core/art/sprite_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/text/strings.h"
#include "game/fights/hub/fight_button_script.h"
#include "game/fights/pve/pve_fight_manager.h"
#include "game/fights/pve/pve_reward_panel_script.h"
#include "game/shell/layout/scroll_rect_positioner.h"

namespace game {
namespace {

constexpr std::array BACKGROUNDS{"fights/terraces", "fights/docks", "fights/railway"};

// Steps that pay a safe have round marks, so the picture depends on both the reward and the
// progress.
const std::string& Mark(bool paysSafe, bool passed) {
    const SpriteManager& art = SpriteManager::Get();
    if (paysSafe) {
        return passed ? art.fightPassedCircular : art.fightNotPassedCircular;
    }
    return passed ? art.fightPassed : art.fightNotPassed;
}

}  // namespace

// The ten steps of the player's level with their rewards, and the button that fights the next.
class PVEUIScript : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override;
    void OnEnabled() override { UpdateUI(); }

    void CreateSteps();
    void UpdateUI();
    void UpdateStep(int sublevel) const;

    std::vector<Object> steps;

    Text levelText = Find<Text>("levelText");
    Image background = Find<Image>("background");
    Button pveFightButton = Find<Button>("pveFightButton");
    Handle<ScrollRectPositioner> progressPositioner = FindComponent<ScrollRectPositioner>("steps");
};

REGISTER_COMPONENT(PVEUIScript);

void PVEUIScript::OnCreated() {
    pveFightButton.OnClick(this, [] { FightButtonScript::PVEOnClick(false); });
    PVEFightManager::instance->OnPveProgress.Add(this, [this] {
        // Progress made while the screen is hidden is passed over here, as OnEnabled redraws it
        // all when the screen comes back.
        if (IsActiveInHierarchy()) {
            UpdateUI();
        }
    });
}

// Made in order, so that a step's index in `steps` is its sublevel; UpdateStep relies on this.
void PVEUIScript::CreateSteps() {
    for (int sublevel = 0; sublevel < PveLadder::SUBLEVELS; ++sublevel) {
        steps.push_back(Object::Instantiate("PveStep", progressPositioner->Self()));
        Button(steps.back()).OnClick(this, [sublevel] {
            AudioController::PlaySound(Sound::DefaultClick);
            PveRewardPanelScript::Open(sublevel);
        });
    }
}

void PVEUIScript::UpdateUI() {
    if (steps.empty()) {
        CreateSteps();
    }
    const auto& pve = *PVEFightManager::instance;
    levelText.Set(fmt::format("{} {}", Strings::Level(), pve.PveLevel() + 1));
    // The backgrounds take turns: levels 0, 3 and 6 share the first, and level 4 gets the second,
    // as 4 % 3 = 1.
    background.SetSprite(BACKGROUNDS[pve.PveLevel() % BACKGROUNDS.size()]);
    pveFightButton.Set("caption", Strings::Level() + " " + PveStepText(pve.PveSublevel()));

    for (int sublevel = 0; sublevel < PveLadder::SUBLEVELS; ++sublevel) {
        UpdateStep(sublevel);
    }
    // Comes last, when the steps exist and are filled, and brings the list to the step to be
    // fought next.
    progressPositioner->Snap(pve.PveSublevel());
}

void PVEUIScript::UpdateStep(int sublevel) const {
    const int current = PVEFightManager::instance->PveSublevel();
    // With the player at sublevel 3, steps 0 to 2 are passed, 3 is the current one and the rest
    // are neither. After a level-up the sublevel is 0, so no step is passed.
    const bool passed = sublevel < current;
    const Object& step = steps[sublevel];
    step.Set("current", sublevel == current);
    step.Set("passed", passed);
    step.Find<Text>("subLevelText").Set(PveStepText(sublevel));
    step.Find<Image>("passedIndicator")
        .SetSprite(Mark(PveLadder::Safe(sublevel).has_value(), passed));
    PveRewardPanelScript::ShowRewards(step, sublevel);
}

}  // namespace game
