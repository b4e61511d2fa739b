/*
 * Keeps one figure on the podium and swaps it, either at once through Show or halfway through a
 * camera slide. PlaceOnStage gives goons an animation component and items none, and Celebrate
 * tells the two apart by that.
 */
#include "game/goons/screens/item_goon_screen_scene_controller.h"

#include "game/goons/figures/goon_goon_screen_animation.h"
#include "game/goons/figures/goon_visual.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/screens/goon_and_item_rotator.h"

namespace game {
namespace {

// Each half of a slide.
constexpr float SLIDE_SECONDS = 0.4f;
constexpr float SLIDE_DISTANCE = 3.6f;

}  // namespace

void ItemGoonScreenSceneController::Show(Handle<GoonItem> shown) {
    // A slide still under way would go on moving the camera and put its own figure on the stage
    // later.
    slide.Cancel();
    Self().Set("cameraX", 0);
    PlaceOnStage(shown);
}

void ItemGoonScreenSceneController::SlideTo(Handle<GoonItem> shown, bool moveRight) {
    slide = Run(MoveCamera(shown, moveRight ? SLIDE_DISTANCE : -SLIDE_DISTANCE));
}

void ItemGoonScreenSceneController::Celebrate(UpgradeStep step) {
    Self().Call("sparkle");
    const auto animation = figure.GetComponent<GoonGoonScreenAnimation>();
    if (!animation) {
        // An item has no animations of its own, so only a star-up adds a spin to the sparkle.
        if (step == UpgradeStep::StarUp) {
            Self().RequireComponent<GoonAndItemRotator>()->StarUpAnimation();
        }
    } else if (step == UpgradeStep::Essence) {
        animation->Essence();
    } else if (step == UpgradeStep::StarUp) {
        animation->StarUp2();
    } else {
        animation->LevelUp();
    }
}

void ItemGoonScreenSceneController::OnDisabled() {
    figure.Release();
}

// The camera speeds up to 3.6 aside, the figure is swapped there, and the camera jumps to -3.6 and
// slows down to 0. Both halves have the same speed at the jump, so the motion seems to run on. The
// whole takes 0.8 seconds, during which CameraFinishedMoving is false and the arrows do nothing.
Task<> ItemGoonScreenSceneController::MoveCamera(Handle<GoonItem> shown, float distance) {
    co_await Tween(SLIDE_SECONDS,
                   [=, this](float share) { Self().Set("cameraX", distance * share * share); });
    PlaceOnStage(shown);
    co_await Tween(SLIDE_SECONDS, [=, this](float share) {
        Self().Set("cameraX", -distance * (1 - share) * (1 - share));
    });
}

void ItemGoonScreenSceneController::PlaceOnStage(Handle<GoonItem> shown) {
    // The old figure has to go first, as `figure` is the only hold on it here and is about to be
    // overwritten.
    figure.Release();
    Self().Set("podiumRarity", shown->definition.baseRarity);
    if (auto* goon = dynamic_cast<GoonScript*>(shown.Get())) {
        figure = goon->InitializeGoonVisual(turntable, PlacesAGoonCanAppear::GoonScreen)->Self();
        figure.AddComponent<GoonGoonScreenAnimation>(goon->data.type);
    } else {
        figure = Object::Instantiate("ItemFigure", turntable);
        figure.Set("look", shown->definition.look.Text());
    }
}

REGISTER_COMPONENT(ItemGoonScreenSceneController);

}  // namespace game
