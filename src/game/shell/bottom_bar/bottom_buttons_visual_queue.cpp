#include "game/shell/bottom_bar/bottom_buttons_visual_queue.h"

#include "game/cloud/load/load_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/shell/scene_names.h"

namespace game {

namespace {

void ShowBadge(const Object& badge, bool active) {
    badge.SetActive(active && PlayerProfileManager::instance->TutorialFinished());
}

}  // namespace

void BottomButtonsVisualQueue::OnStart() {
    LoadManager::WhenLoaded(this, [this] { Init(); });
}

void BottomButtonsVisualQueue::Activate(bool active) {
    ShowBadge(visualQueue, active);
}

void BottomButtonsVisualQueue::ShowIndicators(std::string_view name, bool active) const {
    if (const Object scene = SceneOf(Self()); scene.TryFind(name)) {
        for (const Object& indicator : scene.FindAll(name)) {
            ShowBadge(indicator, active);
        }
    }
}

}  // namespace game
