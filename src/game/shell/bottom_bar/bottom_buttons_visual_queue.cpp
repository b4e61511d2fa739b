/*
 * Shows or hides badges on request, and remembers the last state asked for under each indicator
 * name. That record is applied to objects made later, while those already in the scene are
 * switched at once. The button's own badge is switched directly and is not in the record.
 */
#include "game/shell/bottom_bar/bottom_buttons_visual_queue.h"

#include "engine/scene/later.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/shell/scene_names.h"

namespace game {

namespace {

void ShowBadge(const Object& badge, bool active) {
    // The tutorial is checked only at the moment of the call, so a badge that it holds back needs
    // another call to appear.
    badge.SetActive(active && PlayerProfileManager::instance->TutorialFinished());
}

}  // namespace

void BottomButtonsVisualQueue::OnStart() {
    LoadManager::WhenLoaded(this, [this] { Init(); });
    Later::onMade.Add(this, [this](const Object& made) {
        const Later::OnlyMade onlyMade;
        for (const auto& [name, active] : indicators) {
            if (made.TryFind(name)) {
                for (const Object& indicator : made.FindAll(name)) {
                    ShowBadge(indicator, active);
                }
            }
        }
    });
}

void BottomButtonsVisualQueue::Activate(bool active) {
    ShowBadge(visualQueue, active);
}

// A menu that is made later catches up on them.
void BottomButtonsVisualQueue::ShowIndicators(std::string_view name, bool active) {
    // Stored even when no object bears the name yet, since the handler added in OnStart reads it
    // later.
    indicators.insert_or_assign(std::string(name), active);
    const Later::OnlyMade onlyMade;
    if (const Object scene = SceneOf(Self()); scene.TryFind(name)) {
        for (const Object& indicator : scene.FindAll(name)) {
            ShowBadge(indicator, active);
        }
    }
}

}  // namespace game
