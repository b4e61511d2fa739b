#pragma once

#include "game/city/buildings/building.h"

namespace game {

// The panel of the selected building: what it earns, who works there, and buying and upgrading it.
class SelectedBuildingPanelScript : public Component {
public:
    static inline Handle<SelectedBuildingPanelScript> instance;

    using Component::Component;

    // Both also move the camera.
    void Open(Handle<Building> building);
    void Close();

    // These do nothing while no building is selected.
    void UpdateAllUI();
    void UpdateUpgradeUI();

    Handle<Building> selectedBuilding;

    const Button buyButton = Find<Button>("buyBuildingButton");
    const Button upgradeButton = Find<Button>("upgradeBuildingButton");
    const Button goonButton = Find<Button>("buildingGoonButton");

private:
    void OnCreated() override;
    void OnFrame() override;

    void SelectStep(UpgradeMultiplier step);
    void SelectNeighbour(int offset);
    void UpdateLevelSlider();
    void UpdateOutput();
    void UpdateBonusText();
    void UpdateGoonUI();

    UpgradeMultiplier upgradeMultiplier = UpgradeMultiplier::x1;
};

}  // namespace game
