/*
 * Keeps a frame over the first of a row of targets and works through the row by presses. Create
 * fills the row and frames it at once; from then on OnFrame handles a press before FrameTarget
 * follows whatever is now in front. The frame releases itself when the row runs out.
 */
#include "game/core/utilities/in_game_highlight.h"

#include "engine/input/input.h"
#include "game/core/scene/game_manager.h"
#include "game/shell/context/prefabs_ui.h"

namespace game {
namespace {

constexpr float RATIO = 1.35f;

}  // namespace

void InGameHighlight::Create(std::deque<Object> targets) {
    const auto highlight =
        Object::Instantiate(PrefabsUI::ShaderHighlight, GameManager::instance->mainCanvas)
            .RequireComponent<InGameHighlight>();
    highlight->targets = std::move(targets);
    highlight->FrameTarget();
}

void InGameHighlight::OnFrame() {
    if (Input::WasPressed() && !targets.empty()) {
        if (Self().ScreenRect().Contains(Input::Position())) {
            targets.pop_front();
        } else {
            targets.clear();
        }
    }
    FrameTarget();
}

// Every frame, because a target is often on a screen that has yet to open and settle.
void InGameHighlight::FrameTarget() {
    // A front target that tests false ends the whole row, even with more targets behind it.
    if (targets.empty() || !targets.front()) {
        Release();
        return;
    }
    const Rect target = targets.front().ScreenRect();
    // A target of 100 by 40 gets a frame of 135 by 54 around the same centre.
    Self().SetSize(target.Size() * RATIO);
    Self().SetScreenCenter(target.Center());
}

REGISTER_COMPONENT(InGameHighlight);

}  // namespace game
