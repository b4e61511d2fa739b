/*
 * Lists the factors in a popup and lets the player jump to whatever is unmet. The quality is
 * assessed once, when the popup starts, and the rows are not updated after that.
 */
#include "game/city/quality/management_quality.h"
#include "game/shell/popups/pop_up_panel_script.h"

namespace game {

// The factors of good management, each ticked off or with a button that leads to what is amiss.
class ManagementQualityView : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        const PopUp popup = Self().RequireComponent<PopUpPanelScript>();
        popup->CloseOnBack();
        popup->CloseOnConfirm();
    }

    void OnStart() override {
        const ManagementQuality quality = ManagementQuality::Assess();
        Self().Set("title", quality.GetQualityLevel());
        Self().Set("color", quality.GetQualityColor());
        for (std::size_t i = 0; i < factors.size(); ++i) {
            // Rows and actions are matched by position, so the template must keep the order of
            // takeMeThere. A row beyond the fourth would make at() throw.
            const Action takeMeThere = quality.takeMeThere.at(i);
            const auto button = factors[i].Find<Button>("takeMeThereButton");
            factors[i].Set("done", !takeMeThere);
            button.SetActive(bool(takeMeThere));
            // The action is captured by value, as the assessment is gone by the time of the tap.
            // It runs before the popup is released.
            button.OnClick(this, [this, takeMeThere] {
                takeMeThere();
                Release();
            });
        }
    }

    const std::vector<Object> factors = FindAll("factor");
};

REGISTER_COMPONENT(ManagementQualityView);

}  // namespace game
