/*
 * Shows the arrested goons of a station as cells, each with a running timer and two ways out.
 * PoliceManager adds and removes the cells. Each cell keeps its arrest, which supplies the goon,
 * the time and the action that frees him, and reads the time again on each frame.
 */
#include "game/city/police/police_panel_script.h"

#include <algorithm>

#include "engine/text/text_tools.h"
#include "game/city/events/early_end.h"
#include "game/city/events/timed_event.h"
#include "game/core/wallet/money_manager.h"
#include "game/goons/cards/goon_icon_controller.h"
#include "game/goons/model/goon_script.h"
#include "game/shell/bottom_bar/bottom_ui_button_script.h"

namespace game {

// One arrested goon, the time that he has left, and the two ways to get him out.
class PrisonCell : public Component {
public:
    using Component::Component;

    void Bind(PoliceManager::Arrest held);

    // Also the key by which RemoveCell finds the cell.
    PoliceManager::Arrest arrest;

private:
    void OnFrame() override;

    const Slider timeSlider = Find<Slider>("timeSlider");
    const Text sliderTimeLabel = Find<Text>("sliderTimeLabel");
};

// To be called once the cell is instantiated: until then it has no arrest, and OnFrame shows
// nothing.
void PrisonCell::Bind(PoliceManager::Arrest held) {
    arrest = held;
    Find<Text>("goonName").SetPlain(ToUpper(arrest->goon->Name()));
    FindComponent<GoonIconController>("goonCard")->LoadAsSlotGoon(arrest->goon);
    // The exit action is asked for at the moment of the tap, while the advert below receives it at
    // binding.
    Find<Button>("bailOutButton").OnClick(this, [this] {
        EarlyEnd::WithConsumable(ConsumableType::GoonJailBailouts, arrest->ExitAction());
    });
    EarlyEnd::OfferAdvert(Find<Button>("watchAdButton"), arrest->ExitAction());
    // Fills in the timer and the number of bailouts at once, without waiting for the next frame.
    OnFrame();
}

void PrisonCell::OnFrame() {
    if (arrest) {
        timeSlider.SetValue(arrest->Progress());
        sliderTimeLabel.Set(arrest->TimerText());
        // Read on each frame, so the number follows when bailouts are bought or spent while the
        // panel is open.
        Self().Set("owned", MoneyManager::instance->FindAmountOfConsumables(
                                ConsumableType::GoonJailBailouts));
    }
}

void PolicePanelScript::OnCreated() {
    Self().RequireComponent<PopUpPanelScript>()->CloseOnBack();
    BottomUIButtonScript::onCityTabClicked.Add(this, [this] { Release(); });
    const auto remarks = Property<Value::List>("texts");
    // One remark is picked at random per opening. It can be seen only while no cell has been
    // added, as AddCell hides the notice.
    Find<Text>("noArrestedGoonText").Set(Random::Cosmetic().Pick(remarks).As<std::string>());
}

void PolicePanelScript::AddCell(PoliceManager::Arrest arrest) {
    cells.push_back(Object::Instantiate("PrisonCell", content).RequireComponent<PrisonCell>());
    cells.back()->Bind(arrest);
    content.SetActive(true);
    noGoonsInPrison.SetActive(false);
}

void PolicePanelScript::RemoveCell(PoliceManager::Arrest arrest) {
    // Compares the arrest inside each cell. An arrest without a cell here leaves the panel open,
    // even if it is empty.
    const auto cell = std::ranges::find(cells, arrest, &PrisonCell::arrest);
    if (cell == cells.end()) {
        return;
    }
    (*cell)->Release();
    // The cell is released first, because erasing invalidates the iterator that leads to it.
    cells.erase(cell);
    if (cells.empty()) {
        Release();
    }
}

REGISTER_COMPONENT(PrisonCell);
REGISTER_COMPONENT(PolicePanelScript);

}  // namespace game
