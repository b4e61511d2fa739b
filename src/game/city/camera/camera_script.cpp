/*
 * Moves the map camera in two ways: directly, from touches read in OnFrame, and by a glide that
 * runs as a coroutine. Both end in Show, which writes the camera. While a glide runs or a building
 * holds the lock, OnFrame ignores touches, so the two never compete. currentActiveCity decides
 * which city limits the view, and previousView remembers where to return when the lock is
 * released.
 */
#include "game/city/camera/camera_script.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "game/city/buildings/building.h"
#include "game/city/buildings/building_manager.h"
#include "game/city/map/city_buildings_script.h"
#include "game/city/map/map_manager.h"
#include "game/city/visuals/building_visual.h"
#include "game/core/profile/player_profile_manager.h"

namespace game {
namespace {

constexpr float TRANSITION_TO_THE_NEXT_CITY_TIME = 1;
constexpr float LOCK_DURATION = 0.25f;
constexpr float ZOOM_PER_PINCH = 0.01f;

// The tutorial teaches the flick here, from under its own overlay.
bool IsLearningToFlick() {
    const auto& profile = *PlayerProfileManager::instance;
    return profile.PlayerMissionLevel() == FIRST_CITY_LEVEL + 1 &&
           profile.PlayerMissionSublevel() == 0;
}

}  // namespace

void CameraScript::OnCreated() {
    Screen::onResized.Add(this, [this] { OnResolutionChanged(); });
    // The event reports later changes, so this first call is what fills zoomRange; until then both
    // of its limits are 0.
    OnResolutionChanged();
}

void CameraScript::OnResolutionChanged() {
    zoomRange = CameraRules::ZoomRangeFor(Screen::Size());
    // A view saved under the old range may not fit the new one, so the way back becomes the whole
    // city, even while a building is locked.
    previousView = Overview();
    Show(locked ? View() : previousView);
}

Handle<CityBuildingsScript> CameraScript::CurrentActiveCityBuildingsScript() const {
    const auto& cities = BuildingManager::instance->cityBuildingScripts;
    // Null when the index has no city in the list yet; OnFrame tests for that before it handles
    // touches.
    return currentActiveCity < std::ssize(cities) ? cities[currentActiveCity] : nullptr;
}

void CameraScript::SetCurrentActiveCity(int cityIndex) {
    glide.Cancel();
    // A cancelled glide never reaches its own last line, so the flag is set here; otherwise
    // OnFrame would go on ignoring touches.
    isDoneMovingCamera = true;
    ChangeCity(cityIndex);
    Show(Overview());
}

void CameraScript::MoveToNewlyUnlockedCity() {
    LerpPositionToTheNextCity(MapManager::CurrentCityInt());
}

void CameraScript::SetCurrentActiveCityWithBuilding(Handle<Building> building) {
    SetCurrentActiveCity(building->CityIndex());
    building->visual->Click();
}

void CameraScript::LockCameraToBuilding(const Building& building) {
    // Only the first lock saves the view. Going straight from one building to another keeps the
    // older view, and so does locking in the middle of a glide, when View() would be a point on
    // the way.
    if (!std::exchange(locked, true) && isDoneMovingCamera) {
        previousView = View();
    }
    dragging = false;
    GlideTo(CameraRules::ViewOfBuilding(building.visual->WorldBounds(), zoomRange), LOCK_DURATION);
}

void CameraScript::UnlockCameraFromBuilding() {
    locked = false;
    // The request holds for one unlocking: it is cleared as it is read.
    if (std::exchange(shouldCenterToCity, false)) {
        previousView = Overview();
    }
    GlideTo(previousView, LOCK_DURATION);
}

void CameraScript::OnFrame() {
    if (locked || !isDoneMovingCamera || !CurrentActiveCityBuildingsScript()) {
        return;
    }
    if (Input::WasPressed()) {
        BeginPress();
    }
    if (Input::Pinch() != 0 || Input::TouchCount() > 1) {
        // Over the interface the zoom amount is 0, but Zoom still runs and sets `zooming`, so that
        // the next Drag starts afresh from the remaining finger.
        Zoom(Input::IsOverInterface() ? 0 : Input::Pinch() * ZOOM_PER_PINCH);
    } else if (dragging && Input::IsHeld()) {
        Drag();
    }
    if (dragging && Input::WasReleased()) {
        EndPress();
    }
}

void CameraScript::BeginPress() {
    dragging = !Input::IsOverInterface() || IsLearningToFlick();
    touchStartScreenPosition = Input::Position();
    // Kept in world units for dragging, while the screen position is kept for flicks, because the
    // world moves under the finger during a drag.
    touchStartWorldPosition = mainCamera.ScreenToWorld(Input::Position());
    touchTime = Time::RealNow();
}

void CameraScript::Drag() {
    const Vec2 pointer = mainCamera.ScreenToWorld(Input::Position());
    // After a pinch the drag goes on from where the remaining finger is.
    if (std::exchange(zooming, false)) {
        touchStartWorldPosition = pointer;
    }
    // Keeps the touched point under the finger. If x = 3 was touched and the pointer is now over x
    // = 5, the camera moves by -2.
    Show(WithinCity({View().position + touchStartWorldPosition - pointer, View().size}));
}

void CameraScript::EndPress() {
    dragging = false;
    const auto seconds = static_cast<float>(Time::RealNow() - touchTime);
    const int step =
        CameraRules::FlickDirection(touchStartScreenPosition, Input::Position(), seconds);
    const int city = currentActiveCity + step;
    // A flick up in city 0 gives -1 and is dropped here, as is one past the last city the mission
    // level allows.
    if (step != 0 && city >= 0 && city <= BuildingManager::instance->MissionLevelCityLimit()) {
        LerpPositionToTheNextCity(city);
    }
}

void CameraScript::Zoom(float increment) {
    zooming = true;
    const float size =
        std::clamp(View().size - increment, zoomRange.zoomOutMin, zoomRange.zoomOutMax);
    // The position is clamped again because zooming out near an edge would otherwise show what
    // lies beyond it.
    Show(WithinCity({View().position, size}));
}

void CameraScript::ChangeCity(int cityIndex) {
    currentActiveCity = CitySlot(cityIndex);
    // Overview() reads currentActiveCity, so it must come after the assignment. Listeners are
    // called last and find both fields updated.
    previousView = Overview();
    onCurrentActiveCityChanged.Raise();
}

void CameraScript::LerpPositionToTheNextCity(int cityIndex) {
    ChangeCity(cityIndex);
    GlideTo(Overview(), TRANSITION_TO_THE_NEXT_CITY_TIME);
}

void CameraScript::GlideTo(CameraView target, float seconds) {
    // Two running glides would both write the camera. The new one starts from wherever the old one
    // left it.
    glide.Cancel();
    glide = LerpPositionAndZoom(target, seconds);
}

Task<> CameraScript::LerpPositionAndZoom(CameraView target, float seconds) {
    const CameraView from = View();
    isDoneMovingCamera = false;
    // Capturing by reference works because `from` and `target` live in the coroutine's frame until
    // the tween has finished.
    co_await Tween(seconds, [&](float t) {
        Show({Lerp(from.position, target.position, t), Lerp(from.size, target.size, t)});
    });
    isDoneMovingCamera = true;
}

CameraView CameraScript::View() const {
    return {mainCamera.Position(), mainCamera.OrthographicSize()};
}

CameraView CameraScript::Overview() const {
    const auto city = CurrentActiveCityBuildingsScript();
    return {city ? city->cityCenter : Vec2{}, zoomRange.zoomOutMax};
}

CameraView CameraScript::WithinCity(CameraView view) const {
    const auto city = CurrentActiveCityBuildingsScript();
    // `city` is not tested here: Drag and Zoom, the callers, are reached only after OnFrame has
    // found a city.
    return CameraRules::ClampToCity(view, city->cityCenter, city->cityBounds, Screen::Size());
}

void CameraScript::Show(CameraView view) {
    mainCamera.SetOrthographicSize(view.size);
    mainCamera.SetPosition(view.position);
}

REGISTER_COMPONENT(CameraScript);

}  // namespace game
