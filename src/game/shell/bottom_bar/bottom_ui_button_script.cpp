/*
 * Handles a tab's click: it opens the objects listed for the tab, marks it selected and has its
 * sibling tabs deselect, which closes what they list. Selecting can pass the click on to a nested
 * tab, so one tap may run the whole sequence again a level down. The objects concerned are named
 * by properties of the tab's own object.
 */
#include "game/shell/bottom_bar/bottom_ui_button_script.h"

#include <optional>

#include "engine/scene/later.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/shell/popups/close_pop_up_button_script.h"
#include "game/shell/scene_names.h"

namespace game {

REGISTER_COMPONENT(BottomUIButtonScript);

void BottomUIButtonScript::OnCreated() {
    Button().OnClick(this, [this] { OnClick(); });
    Button().OnDown(this, [] { AudioController::PlaySound(Sound::DefaultClick); });
}

void BottomUIButtonScript::OnClick() {
    if (Self().Name() == "CityButton") {
        onCityTabClicked.Raise();
    }
    if (const auto event = PropertyOr<std::string>(Self(), "analyticsEventName", "");
        !event.empty()) {
        AnalyticsManager::SendGoogleAnalytics(event);
    }
    SwitchAll("toOpen", true);
    Select();
    // Siblings without this component are skipped, and so is the clicked tab itself, which would
    // otherwise close what it has just opened.
    for (const Object& sibling : Self().Parent().Children()) {
        const auto other = sibling.GetComponent<BottomUIButtonScript>();
        if (other && other.Get() != this) {
            other->Deselect();
        }
    }
    const Later::OnlyMade onlyMade;
    if (const Object profile = NamedBy("playerProfile"); profile && profile.IsActive()) {
        profile.RequireComponent<ClosePopUpButtonScript>()->InstantClose();
    }
}

void BottomUIButtonScript::Select() {
    Self().Set("selected", true);
    if (const Object subTab = NamedBy("toSelect")) {
        // Calls the handler directly, so other listeners on the nested tab's button do not run.
        subTab.RequireComponent<BottomUIButtonScript>()->OnClick();
    }
    // Comes after the nested tab's click, so an object that the nested tab opened ends up closed
    // if this list names it.
    SwitchAll("closeOnSelect", false);
}

void BottomUIButtonScript::Deselect() const {
    Self().Set("selected", false);
    DisableEverything();
}

void BottomUIButtonScript::DisableEverything() const {
    SwitchAll("toOpen", false);
    SwitchAll("toClose", false);
}

// A menu that has not been made yet is closed already.
void BottomUIButtonScript::SwitchAll(std::string_view listProperty, bool active) const {
    std::optional<Later::OnlyMade> onlyMade;
    if (!active) {
        // The guard has to outlive this block and cover the loop, but only when closing: opening
        // must be able to make what is listed.
        onlyMade.emplace();
    }
    for (const Object& object : ObjectsNamedBy(Self(), listProperty)) {
        object.SetActive(active);
    }
}

Object BottomUIButtonScript::NamedBy(std::string_view property) const {
    return FindNear(Self(), PropertyOr<std::string>(Self(), property, ""));
}

}  // namespace game
