/*
 * Drives the panel of the selected building: what it earns, what its next upgrade costs and who
 * works there. Open sets selectedBuilding and Close clears it, and both keep the building's
 * highlight, the camera lock and the panel's visibility in step with it. A change of building or
 * step ends in UpdateAllUI, which hands the step to the building and then refreshes one part after
 * another. Buttons read selectedBuilding when clicked, so one set of handlers serves whichever
 * building is open.
 */
#include "game/city/panel/selected_building_panel_script.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/text/text_tools.h"
#include "game/city/camera/camera_script.h"
#include "game/city/camera/click_manager.h"
#include "game/city/map/city_buildings_script.h"
#include "game/city/panel/goons_panel_script.h"
#include "game/city/visuals/building_visual.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/reference_manager.h"
#include "game/core/text/kmb_helper.h"
#include "game/core/text/strings.h"
#include "game/goons/cards/goon_icon_controller.h"
#include "game/goons/model/goon_script.h"
#include "game/shell/animations/pulse_animation.h"
#include "game/shell/bottom_bar/bottom_ui_button_script.h"

namespace game {
namespace {

// "now -> after", with the second in the colour of a gain.
std::string Change(std::string_view now, std::string_view after) {
    return fmt::format("{} <sprite=15><color=#D5EE54> {}", now, after);
}

std::string Percent(float factor) {
    return "+" + KMBHelper::Create(factor * 100, false) + "%";
}

}  // namespace

void SelectedBuildingPanelScript::OnCreated() {
    for (const Button& button : {buyButton, upgradeButton}) {
        button.OnClick(this, [this] { selectedBuilding->UpgradeTheBuilding(); });
    }
    for (const Button& button : {goonButton, Find<Button>("swapGoonButton")}) {
        button.OnClick(this, [] {
            AudioController::PlaySound(Sound::DefaultClick);
            GoonsPanelScript::instance->SetActive(true);
        });
    }
    Find("upgradeMultiplierButtons").Signal("activated").Add(this, [this](const Value::List& step) {
        SelectStep(step.front().As<UpgradeMultiplier>());
    });
    Find<Button>("previousBuildingButton").OnClick(this, [this] { SelectNeighbour(-1); });
    Find<Button>("nextBuildingButton").OnClick(this, [this] { SelectNeighbour(1); });
    BottomUIButtonScript::onCityTabClicked.Add(this, [this] { Close(); });
}

void SelectedBuildingPanelScript::Open(Handle<Building> building) {
    // Moving straight from one building to another skips Close, so the old highlight is taken off
    // here.
    if (selectedBuilding) {
        selectedBuilding->visual->SetSelected(false);
    }
    selectedBuilding = building;
    if (!building->IsBought()) {
        // An unbought building starts at x1, whatever step was used last; a bought one keeps that
        // step. UpdateAllUI passes it on, so it has to be settled before that call.
        upgradeMultiplier = UpgradeMultiplier::x1;
    }
    building->visual->SetSelected(true);
    UpdateAllUI();
    SetActive(true);
    ReferenceManager::instance->BuildingSelected(true);
    CameraScript::instance->LockCameraToBuilding(*building);
}

void SelectedBuildingPanelScript::Close() {
    if (!selectedBuilding) {
        return;
    }
    // The selection is cleared before anything else, so a Close or UpdateAllUI set off by the
    // calls below returns at once.
    std::exchange(selectedBuilding, nullptr)->visual->SetSelected(false);
    SetActive(false);
    GoonsPanelScript::instance->SetActive(false);
    ReferenceManager::instance->BuildingSelected(false);
    CameraScript::instance->UnlockCameraFromBuilding();
}

void SelectedBuildingPanelScript::OnFrame() {
    // A press on the interface or on something clickable is left to its own handler, so the panel
    // stays up while another building is being tapped.
    if (Input::WasPressed() && !Input::IsOverInterface() &&
        !ClickManager::IsPointerOverRaycastable()) {
        Close();
    }
}

void SelectedBuildingPanelScript::SelectStep(UpgradeMultiplier step) {
    AudioController::PlaySound(Sound::DefaultClick);
    upgradeMultiplier = step;
    UpdateAllUI();
}

void SelectedBuildingPanelScript::SelectNeighbour(int offset) {
    // A copy, so dropping and sorting buildings here leaves the city's own list as it was.
    auto choices = selectedBuilding->cityBuildingsScript->buildings;
    std::erase_if(choices, std::mem_fn(&Building::StadiumTaken));
    if (choices.empty()) {
        return;
    }
    std::ranges::sort(choices, {}, &Building::workplaceId);
    const auto count = std::ssize(choices);
    // When the selected building is itself filtered out, `find` gives the end, and the remainder
    // turns that into 0.
    const auto position = (std::ranges::find(choices, selectedBuilding) - choices.begin()) % count;
    CameraScript::instance->shouldCenterToCity = true;
    // Adding `count` keeps the index from going negative: of 5 choices, position 0 and offset -1
    // give 4, the last one.
    choices[(position + offset + count) % count]->visual->Click();
    AudioController::PlaySound(Sound::LeftRight);
}

void SelectedBuildingPanelScript::UpdateAllUI() {
    if (!selectedBuilding) {
        return;
    }
    Building& building = *selectedBuilding;
    // Comes first, because the price, the levels to gain and the next output are asked of the
    // building below and depend on its step.
    building.SetUpgradeMultiplier(upgradeMultiplier);

    const Object panel = Self();
    panel.Set("name", ToUpper(building.ScreenName()));
    panel.Set("city", ToUpper(building.CityName()));
    panel.Set("type", GetFriendlyBusinessTypeString(building.buildingData.businessType));
    panel.Set("typeIcon", building.Icon());
    panel.Set("picture", building.visual->Sprite());
    panel.Set("bought", building.IsBought());
    panel.Set("step", upgradeMultiplier);
    panel.Set("price", KMBHelper::Create(building.CurrentUpgradePrice(), false));
    // A factor of 1 changes nothing: income above it marks a boom, and a cost factor such as 0.8 a
    // discount.
    panel.Set("booming", building.EventIncomeModifier() > 1);
    panel.Set("discounted", building.EventUpgradeCostMultiplier() < 1);
    buyButton.SetActive(!building.IsBought());
    upgradeButton.SetActive(building.IsBought());
    Find("nextBuildingArrows").SetActive(PlayerProfileManager::instance->TutorialFinished());

    UpdateLevelSlider();
    UpdateOutput();
    UpdateBonusText();
    UpdateGoonUI();
    UpdateUpgradeUI();
}

void SelectedBuildingPanelScript::UpdateUpgradeUI() {
    // Checked here as well, so this part can be refreshed alone. The other parts rely on
    // UpdateAllUI's check.
    if (!selectedBuilding) {
        return;
    }
    const bool affordable = selectedBuilding->CheckIfYouCanUpgradeCurrentMultiplier();
    buyButton.SetInteractable(affordable);
    upgradeButton.SetInteractable(affordable);
    buyButton.RequireComponent<PulseAnimation>()->ChangePulsatingState(affordable);
}

void SelectedBuildingPanelScript::UpdateLevelSlider() {
    const int level = selectedBuilding->Level();
    const int after = level + selectedBuilding->NumberOfLevelsToUpgrade();
    Find<Text>("levelText")
        .Set(Change(fmt::format("{} {}", Strings::Level(), level), std::to_string(after)));

    // The slider spans the milestones around the level: at level 30, between 25 and 50, it runs
    // from 25 to 50 and stands at 30. With ten levels to buy, `preview` is 40; it is not clamped
    // here, so a large step can pass the next milestone.
    const Curves::LevelBand band = Curves::PreviousAndNextMultiplierLevels(
        selectedBuilding->buildingData.levelMultipliersList, level);
    const auto slider = Find<Slider>("levelSlider");
    slider.SetRange(static_cast<float>(band.previous), static_cast<float>(band.next));
    slider.SetValue(static_cast<float>(level));
    slider.Set("preview", after);
    Self().Set("milestoneLevel", band.next);
}

void SelectedBuildingPanelScript::UpdateOutput() {
    const Building& building = *selectedBuilding;
    Find<Text>("cpcText").Set(Change(KMBHelper::Create(building.TotalCashPerClick(), true),
                                     KMBHelper::Create(building.GetNextProductivity(), true)));
    Find<Text>("cooldownText").Set(KMBHelper::Create(building.buildingData.cooldown, false));
}

void SelectedBuildingPanelScript::UpdateBonusText() {
    const Building& building = *selectedBuilding;
    const Curves::Milestones milestones = building.buildingData.levelMultipliersList;
    const float now = Curves::GetBuildingMultipliersByCurrentLevel(milestones, building.Level());
    const float next =
        Curves::GetNextBuildingMultipliersByCurrentLevel(milestones, building.Level());
    // With a multiplier of 2 now, 4 next and a cash modifier of 1.5, this shows 300 and then 600
    // percent.
    Find<Text>("bonusText")
        .Set(fmt::format("{} <sprite=15> {}", Percent(now * building.CashModifier()),
                         Percent(next * building.CashModifier())));
    // The cash modifier applies to both sides, so it is left out of the ratio: 2 and 4 give x2.
    // When `next` is no greater, there is no gain to announce and the text is empty.
    Self().Set("milestone", next > now ? "x" + ToTrimmedText(next / now) : "");
}

void SelectedBuildingPanelScript::UpdateGoonUI() {
    const Handle<GoonScript> goon = selectedBuilding->assignedGoon;
    const auto card = FindComponent<GoonIconController>("goonCard");
    goonButton.SetActive(selectedBuilding->IsBought());
    Find("swapGoonButton").SetActive(selectedBuilding->IsBought());
    card->SetActive(bool(goon));
    Self().Set("staffed", bool(goon));
    if (goon) {
        card->LoadAsAssignGoonPanelIcon(goon);
    }
}

REGISTER_COMPONENT(SelectedBuildingPanelScript);

}  // namespace game
