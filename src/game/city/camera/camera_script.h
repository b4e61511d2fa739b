#pragma once

#include "engine/world/camera_2d.h"
#include "game/city/camera/camera_rules.h"
#include "game/city/map/city_layout.h"
#include "game/prelude.h"

namespace game {

class Building;
class CityBuildingsScript;

// The view of the map: pans, zooms, flicks from city to city and flies to the selected building.
class CameraScript : public Component {
public:
    static inline Handle<CameraScript> instance;

    using Component::Component;

    int CurrentActiveCity() const { return currentActiveCity; }  // 0 to 2, also in the tutorial.
    Handle<CityBuildingsScript> CurrentActiveCityBuildingsScript() const;

    void SetCurrentActiveCity(int cityIndex);  // Jumps.
    void MoveToNewlyUnlockedCity();            // Glides.
    // Jumps to the building's city and taps the building.
    void SetCurrentActiveCityWithBuilding(Handle<Building> building);

    void LockCameraToBuilding(const Building& building);
    void UnlockCameraFromBuilding();

    // Spares drawing the map while an opaque screen covers it.
    void SetCityVisible(bool visible) const { Self().SetAlpha(visible ? 1 : 0); }

    const Object world = Find("world");
    Camera2D mainCamera{world, WORLD_UNIT};

    Event<> onCurrentActiveCityChanged;
    // Leave the selected building for the whole city, rather than for the view it was tapped in.
    bool shouldCenterToCity = false;
    bool isDoneMovingCamera = true;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnResolutionChanged();

    void BeginPress();
    void Drag();
    void EndPress();
    void Zoom(float increment);

    void ChangeCity(int cityIndex);
    void LerpPositionToTheNextCity(int cityIndex);
    void GlideTo(CameraView target, float seconds);
    Task<> LerpPositionAndZoom(CameraView target, float seconds);

    CameraView View() const;
    CameraView Overview() const;
    CameraView WithinCity(CameraView view) const;
    void Show(CameraView view);

    int currentActiveCity = 0;
    ZoomRange zoomRange;
    bool locked = false;
    CameraView previousView;
    Task<> glide;

    bool dragging = false;
    bool zooming = false;
    Vec2 touchStartScreenPosition;
    Vec2 touchStartWorldPosition;
    double touchTime = 0;
};

}  // namespace game
