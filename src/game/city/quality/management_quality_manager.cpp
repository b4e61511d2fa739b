/*
 * Keeps the meter on the city screen in step with the management quality. It listens for changes
 * to goons, buildings, managers and items, and assesses everything anew on each one, so it stores
 * no result between updates.
 */
#include "game/city/buildings/building.h"
#include "game/city/buildings/building_manager.h"
#include "game/city/managers/city_man_script.h"
#include "game/city/quality/management_quality.h"
#include "game/core/audio/audio_controller.h"
#include "game/goons/model/goon_script.h"
#include "game/shell/popups/create_panel.h"

namespace game {

// The meter on the city screen. A tap on it lists the factors.
class ManagementQualityManager : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        // These events belong to the classes and not to single objects, so one subscription covers
        // all buildings, posts and goons. A new factor that depends on something else needs its
        // event here.
        for (Event<>* change :
             {&Building::OnGoonAssignedOrRemoved, &BuildingManager::OnBuildingBought,
              &CityManScript::OnGoonAssignedOrRemoved, &GoonItem::OnGotNewGoonOrItem,
              &GoonScript::OnAnyItemChanged}) {
            change->Add(this, [this] { UpdateUI(); });
        }
        Self<Button>().OnClick(this, [] {
            AudioController::PlaySound(Sound::DefaultClick);
            CreatePanel::Show("UI_PU_I_ManagementQualityView");
        });
        // Shows the quality before any event has been raised.
        UpdateUI();
    }

    void UpdateUI() const {
        const ManagementQuality quality = ManagementQuality::Assess();
        Self<Button>().SetText(quality.GetQualityLevel());
        // Moves the count from 0 to 4 up to 1 to 5, so the meter is never quite empty: two factors
        // met give 3.
        Self().Set("value", quality.FactorsMet() + 1);
        Self().Set("fillColor", quality.GetQualityColor());
    }
};

REGISTER_COMPONENT(ManagementQualityManager);

}  // namespace game
