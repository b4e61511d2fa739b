/*
 * Turns a substep into something on screen: an object, its rectangle and the action that stands
 * for a tap on it. ColliderClick substeps are resolved on the city map by building id, the others
 * by path in the interface, and an empty path gives no target. Nothing is kept between calls, so a
 * result describes only the moment of the lookup.
 */
#include "game/tutorial/highlight/tutorial_target.h"

#include "game/city/buildings/building.h"
#include "game/city/visuals/building_visual.h"
#include "game/city/visuals/collect_button_script.h"
#include "game/core/scene/game_manager.h"
#include "game/fights/director/fight_manager.h"
#include "game/tutorial/steps/tutorial_step.h"

namespace game {
namespace {

// A building's tap area is more generous than its picture.
constexpr float BUILDING_FRAME_SHARE = 0.9f;

// Shrinks around the centre: a 100 by 50 rectangle at (10, 20) with factor 0.9 becomes 90 by 45 at
// (15, 22.5).
Rect Scaled(Rect rect, float factor) {
    const Vec2 size = rect.Size() * factor;
    const Vec2 corner = rect.Center() - size / 2;
    return {corner.x, corner.y, size.x, size.y};
}

std::optional<TutorialTarget> OnTheMap(const TutorialSubstep& substep) {
    const Handle<Building> building = Building::FindByBuildingID(substep.buildingId);
    if (!building || !building->visual->IsActiveInHierarchy()) {
        return {};
    }
    const Handle<BuildingVisual> visual = building->visual;
    if (!substep.collectsCash) {
        return TutorialTarget{visual->Self(), Scaled(visual->ScreenBounds(), BUILDING_FRAME_SHARE),
                              [visual] { visual->Click(); }};
    }
    const Handle<CollectButtonScript> bubble = visual->collectButton;
    TutorialTarget target{bubble->Self(), bubble->Self().ScreenRect(), {}};
    // A bubble that cannot be tapped yet still gives a target, so it can be pointed at, but with
    // no press.
    if (bubble->Interactable()) {
        target.press = [bubble] { bubble->ClickDown(); };
    }
    return target;
}

Object SceneInView() {
    const Object canvas = GameManager::instance->mainCanvas;
    return canvas.IsActive() ? canvas : FightManager::instance->Self();
}

// A path may start with the address of a template that is made during play.
Object FindTarget(const Object& scene, std::string path) {
    if (const Object object = scene.TryFind(path)) {
        return object;
    }
    // "Row/Buy" is tried again as "Row(Clone)/Buy". Without a slash find gives npos, the minimum
    // becomes the length, and the suffix goes at the end.
    return scene.TryFind(path.insert(std::min(path.find('/'), path.size()), "(Clone)"));
}

std::optional<TutorialTarget> InTheInterface(const TutorialSubstep& substep) {
    Object object = FindTarget(SceneInView(), substep.target);
    if (object && substep.targetChild) {
        const int index = *substep.targetChild;
        // An index past the last child is treated like a target that does not exist yet.
        object = index < object.ChildCount() ? object.Child(index) : Object();
    }
    if (!object || object.IsReleased() || !object.IsActiveInHierarchy()) {
        return {};
    }
    TutorialTarget target{object, object.ScreenRect(), {}};
    if (const Button button(object); object.Has("interactable") && button.IsInteractable()) {
        target.press = [button] { button.Click(); };
    }
    return target;
}

}  // namespace

std::optional<TutorialTarget> TutorialTarget::Of(const TutorialSubstep& substep) {
    if (substep.kind == TutorialSubstep::Kind::ColliderClick) {
        return OnTheMap(substep);
    }
    return substep.target.empty() ? std::nullopt : InTheInterface(substep);
}

}  // namespace game
