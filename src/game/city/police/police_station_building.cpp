#include "game/city/map/map_building.h"
#include "game/city/police/police_manager.h"

namespace game {

// The police on the map, with handcuffs and a count while they hold goons.
class PoliceStationBuilding : public MapBuilding {
public:
    using MapBuilding::MapBuilding;

    void Place(const BuildingSite& inSite, CityBuildingsScript& city) override {
        MapBuilding::Place(inSite, city);
        const Object handcuffIcon = AddMarker("PoliceStationHandcuffIcon", site.indicator);
        PoliceManager::instance->onCountChanged.Add(this, [handcuffIcon](int count) {
            handcuffIcon.SetActive(count > 0);
            handcuffIcon.Set("count", count);
        });
    }

    void ClickUp() override { PoliceManager::instance->OnBuildingClicked(); }
};

REGISTER_COMPONENT(PoliceStationBuilding);

}  // namespace game
