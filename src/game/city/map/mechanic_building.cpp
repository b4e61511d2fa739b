#include "game/city/map/map_building.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/goons/mechanic/mechanic_view.h"

namespace game {

// The garage where spare cards are melded and sold. It wears a padlock until it opens.
class MechanicBuilding : public MapBuilding {
public:
    using MapBuilding::MapBuilding;

    void Place(const BuildingSite& inSite, CityBuildingsScript& city) override {
        MapBuilding::Place(inSite, city);
        const bool unlocked = PlayerProfileManager::instance->MechanicUnlocked();
        AddMarker("MechanicMarker", site.indicator).Set("locked", !unlocked);
    }

    void ClickUp() override { MechanicView::Open(); }
};

REGISTER_COMPONENT(MechanicBuilding);

}  // namespace game
