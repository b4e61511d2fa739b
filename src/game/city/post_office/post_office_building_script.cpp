#include "game/city/post_office/post_office_building_script.h"

#include "game/cloud/load/load_manager.h"
#include "game/core/scene/reference_manager.h"
#include "game/shop/daily/daily_ads_manager.h"

namespace game {

void PostOfficeBuildingScript::Place(const DataNode& entry, CityBuildingsScript& city) {
    MapBuilding::Place(entry, city);
    const DataNode flag = entry["flag"];
    Self().Set("pole", PlacedSprite::Read(entry["pole"]).Placement());
    Self().Set("flag", PlacedSprite::Read(flag).Placement());
    Self().Set("flagDrop", flag["loweredAt"].AsVec2().y - flag["at"].AsVec2().y);
    postOfficeOnIndicator = AddMarker("PostOfficeIndicator", site.indicator);
    LoadManager::WhenLoaded(
        this, [this] { DailyAdsManager::instance->SetPostOfficeBuildingScript(this); });
}

void PostOfficeBuildingScript::ClickUp() {
    ReferenceManager::instance->OpenDailyDiamondsAds();
}

void PostOfficeBuildingScript::PostOfficeBuildingOn(bool on) {
    postOfficeOnIndicator.SetActive(on);
    Self().Set("postOfficeOn", on);
}

REGISTER_COMPONENT(PostOfficeBuildingScript);

}  // namespace game
