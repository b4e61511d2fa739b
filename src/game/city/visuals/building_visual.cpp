/*
 * Shows one building's state on the map and sorts out what a tap on it opens. Place must run
 * first, with the building already set, as it creates the indicators and finds the collect button
 * that the other methods write to. Refresh then pushes the whole state as named values to the
 * scene objects, while the smaller setters push one value each. Taps go from ClickUp, which may
 * refuse them, to Click, which picks the popup, the delegate or the panel.
 */
#include "game/city/visuals/building_visual.h"

#include <algorithm>

#include "game/city/buildings/building.h"
#include "game/city/panel/selected_building_panel_script.h"
#include "game/city/stadium/stadium_fight_popup_view.h"
#include "game/city/visuals/collect_button_script.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/text/kmb_helper.h"
#include "game/core/text/strings.h"
#include "game/goons/figures/goon_visual.h"
#include "game/goons/model/goon_script.h"
#include "game/shell/popups/create_panel.h"

namespace game {
namespace {

constexpr Color PURCHASE_COLOR = {1, 1, 1};
constexpr Color MILESTONE_COLOR = {0, 1, 1};
constexpr Color UPGRADE_COLOR = {0, 1, 0};
constexpr int MAX_CASH_PARTICLES = 20;

// A degree of the cycle's ring is less than a pixel on a phone. Going by such steps spares twenty
// businesses a write to their bubble every frame.
constexpr float COOLDOWN_RING_STEP = 1.0f / 360;

Value ReadPart(const DataNode& part) {
    // A part that always animates gets no waiting time, whatever minTime and maxTime its entry
    // holds.
    const bool always = part["alwaysAnimate"].Bool();
    return Value::Record{
        {"placement", PlacedSprite::Read(part).Placement()},
        {"motion", part["motion"].Text()},
        {"clipLength", part["clipLength"].Float()},
        {"loopCount", part.Int("loopCount", 1)},
        {"minTime", always ? 0 : part["minTime"].Float()},
        {"maxTime", always ? 0 : part["maxTime"].Float()},
    };
}

void StadiumFightClicked() {
    AudioController::PlaySound(Sound::DefaultClick);
    CreatePanel::OnlyInfoPopup(InfoPopupType::StadiumFightPopup);
}

}  // namespace

void BuildingVisual::Place(const DataNode& entry, CityBuildingsScript& city) {
    Self().Set("icon", building->Icon());
    MapBuilding::Place(entry, city);
    Self().Set("parts", entry["parts"].List(ReadPart));
    // The entry gives the spot in the same coordinates as the building, but the container wants it
    // relative to the building.
    goonContainer.SetPosition(entry["goonSpot"].AsVec2() - Self().Position());
    goonFacesWest = entry["goonDirection"].Text() == "SouthWest";

    indicators = AddMarker("BuildingIndicators", site.indicator);
    indicators.SetName(fmt::format("indicators{}", building->workplaceId));
    // The marker stands at site.indicator, so the other points are handed over as offsets from
    // there. With the indicator at (100, 50) and the name plate at (100, 90), tagAt is (0, 40).
    indicators.Set("tagAt", site.namePlate - site.indicator);
    indicators.Set("lotAt", site.at - site.indicator);
    collectButton = indicators.GetComponentInChildren<CollectButtonScript>();
    collectButton->buildingScript = building;
}

void BuildingVisual::ClickUp() {
    // These two checks guard only real taps. Code that calls Click directly gets past both the
    // tutorial's lock and an already selected building.
    if (!locked && !SelectedBuildingPanelScript::instance->selectedBuilding) {
        Click();
    }
}

void BuildingVisual::Click() {
    // The stadium is asked about first, so a fight wins over a shut-down when both hold.
    if (building->StadiumTaken()) {
        StadiumFightClicked();
    } else if (building->IsShutdown()) {
        clickDelegate();
    } else {
        SelectedBuildingPanelScript::instance->Open(building);
    }
}

void BuildingVisual::Refresh() {
    const bool bought = building->IsBought();
    // A taken stadium still counts as open here; it is only left out of "trading" and loses its
    // collect button below.
    const bool open = bought && !building->IsShutdown();
    Self().Set("open", open);
    Self().Set("contested", building->StadiumTaken());
    namePlate.Set("level", fmt::format("{} {}", Strings::Lvl(), building->Level()));

    indicators.Set("bought", bought);
    indicators.Set("trading", open && !building->StadiumTaken());
    indicators.Set("number", building->NumberInCity());
    indicators.Set("price", KMBHelper::Create(building->SingleUpgradePrice(), false));
    collectButton->SetActive(open && !building->StadiumTaken());
    indicators.Find("shutdownIndicator").SetActive(building->IsShutdown());
    indicators.Find("fightIndicator").SetActive(building->StadiumTaken());
    // The first defender is read only during a fight. Afterwards the last opponent's icon stays
    // set, with the fight indicator switched off.
    if (building->StadiumTaken()) {
        indicators.Set("opponent", StadiumDefenders().front()->icon);
    }
    UpdateCollectUI();
}

void BuildingVisual::UpdateCollectUI() {
    const double pool = building->UncollectedCash();
    // An empty pool shows no text at all rather than a zero.
    collectButton->Self().Set("amount", pool > 0 ? KMBHelper::Create(pool, true) : "");
}

void BuildingVisual::SetCooldownImagePercent(float percent) {
    // A full ring and an empty one are shown at once.
    const bool isEnd = percent >= 1 || percent <= 0;
    // From 0.5, a move to 0.502 is dropped and one to 0.503 goes through, as a step is about
    // 0.0028. The ends skip the step test, or a ring at 0.999 would never close. The starting
    // value of -1 differs from every real share, so the first one is not dropped.
    if (percent == shownCooldown ||
        (!isEnd && std::abs(percent - shownCooldown) < COOLDOWN_RING_STEP)) {
        return;
    }
    // Twenty rings would be told every frame of a fight, which hides the city. Once shown again,
    // a ring is told at the next frame. Whether it is shown is asked last, as that walks up the
    // city's tree.
    if (!collectButton->Self().IsActiveInHierarchy()) {
        return;
    }
    // Stored only once it is really sent. Stored before the return above, a change made while
    // hidden would count as shown and be dropped later.
    shownCooldown = percent;
    collectButton->Self().Set("progress", percent);
}

void BuildingVisual::SetShutdownProgress(float share) {
    indicators.Set("shutdownProgress", share);
}

void BuildingVisual::SetGoonWorkerImage(Handle<GoonScript> goon) {
    collectButton->Self().Set("worker", goon ? goon->sprite : "");
    // The old figure goes before a new one is made, so changing workers never leaves two on the
    // map. A null goon clears both the bubble's picture and the figure.
    goonOnMap.Release();
    if (goon) {
        goonOnMap = goon->InitializeGoonVisual(goonContainer, PlacesAGoonCanAppear::City)->Self();
        goonOnMap.Set("facesWest", goonFacesWest);
    }
}

void BuildingVisual::ShowAffordable(bool affordable) {
    indicators.Set("affordable", affordable);
}

void BuildingVisual::ActivateNextCheapestToBuyQueue(bool cheapest) {
    indicators.Set("nextToBuy", cheapest);
}

void BuildingVisual::ActivateBuildingGlowEffect(bool active) {
    Self().Set("hinted", active);
}

void BuildingVisual::SetSelected(bool selected) {
    Self().Set("selected", selected);
}

void BuildingVisual::InstantiateMoneyParticles() {
    // Half the level, rounded down and kept between 1 and 20: level 1 gives 1, level 9 gives 4 and
    // level 100 gives 20.
    indicators.Call("puff", {std::clamp(building->Level() / 2, 1, MAX_CASH_PARTICLES)});
}

void BuildingVisual::InstantiateUpgradeEffect(bool isBought, bool reachedMultiplier) {
    const Color upgradeColor = reachedMultiplier ? MILESTONE_COLOR : UPGRADE_COLOR;
    // isBought tells an upgrade from the purchase itself; for a purchase, reachedMultiplier makes
    // no difference.
    Self().Call("celebrate", {isBought ? upgradeColor : PURCHASE_COLOR});
}

REGISTER_COMPONENT(BuildingVisual);

}  // namespace game
