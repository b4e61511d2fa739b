/*
 * Places the post office with its pole and flag, and switches its signs on or off when told to. A
 * tap opens the daily diamond adverts. DailyAdsManager receives the building once loading is done.
 */
#include "game/city/post_office/post_office_building_script.h"

#include "game/cloud/load/load_manager.h"
#include "game/core/scene/reference_manager.h"
#include "game/shop/daily/daily_ads_manager.h"

namespace game {

void PostOfficeBuildingScript::PlaceOffice(const PostOfficeSite& office,
                                           CityBuildingsScript& city) {
    MapBuilding::Place(office, city);
    Self().Set("pole", office.pole.Placement());
    Self().Set("flag", office.flag.Placement());
    Self().Set("flagDrop", office.flagDrop);
    postOfficeOnIndicator = AddMarker("PostOfficeIndicator", site.indicator);
    // Registered last, so the marker that PostOfficeBuildingOn switches already exists, even if
    // the callback runs at once.
    LoadManager::WhenLoaded(
        this, [this] { DailyAdsManager::instance->SetPostOfficeBuildingScript(this); });
}

void PostOfficeBuildingScript::ClickUp() {
    ReferenceManager::instance->OpenDailyDiamondsAds();
}

// Needs the marker that PlaceOffice makes.
void PostOfficeBuildingScript::PostOfficeBuildingOn(bool on) {
    postOfficeOnIndicator.SetActive(on);
    Self().Set("postOfficeOn", on);
}

REGISTER_COMPONENT(PostOfficeBuildingScript);

}  // namespace game
