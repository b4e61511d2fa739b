/*
 * Builds popups in layers. Load waits a frame and instantiates the template; ShowOver also
 * activates it and opens an overlay. Show and Open use the ordinary overlay, OpenEvent the one for
 * events. The info popups add texts and closing buttons on top of these.
 */
#include "game/shell/popups/create_panel.h"

#include <string>
#include <utility>

#include "engine/base/fresh_start.h"
#include "engine/scene/scenes.h"
#include "game/core/audio/audio_controller.h"
#include "game/shell/popups/blur_script.h"

namespace game::CreatePanel {

namespace {

constexpr std::string_view BLUR = "Canvas/SafeArea/Blur";
constexpr std::string_view EVENT_BLUR = "Canvas/SafeArea/EventBlur";

// A count and not a flag, so with overlapping guards LoadingPanel stays true until the last one is
// gone.
int guardsHeld = 0;

// A guard held for good would drop every guarded popup until the game starts again.
const engine::GivenBack givenBack([] {
    const int held = std::exchange(guardsHeld, 0);
    return held == 0 ? std::string() : fmt::format("popup load guards still held: {}", held);
});

// The address is taken by value because the coroutine outlives the call that started it.
Task<Object> ShowOver(Object overlay, std::string address, Object parent) {
    const Object instance = co_await Load(address, parent ? parent : overlay);
    instance.SetActive(true);
    // Opened after the popup is active: a BlurScript with no shown child switches itself off in
    // its next frame.
    overlay.RequireComponent<BlurScript>()->Open();
    co_return instance;
}

}  // namespace

Task<Object> Load(std::string address, Object parent) {
    // Noted before the wait, so that a parent released meanwhile cancels the load, while no parent
    // at all remains valid.
    const bool hasParent = static_cast<bool>(parent);
    co_await NextFrame();
    if (hasParent && parent.IsReleased()) {
        throw TaskCancelled();
    }
    co_return Object::Instantiate(address, parent);
}

Task<Object> Show(std::string address, Object parent) {
    return ShowOver(Scenes::Find(BLUR), std::move(address), parent);
}

Task<PopUp> Open(std::string address, Object parent) {
    const Object instance = co_await Show(address, parent);
    co_return instance.RequireComponent<PopUpPanelScript>();
}

Task<PopUp> OpenEvent(std::string address, Sound news, Object parent) {
    const Object instance = co_await ShowOver(Scenes::Find(EVENT_BLUR), address, parent);
    AudioController::PlaySound(news);
    co_return instance.RequireComponent<PopUpPanelScript>();
}

void ClosePanel(const PopUp& panelScript) {
    panelScript->Close();
}

bool LoadingPanel() {
    return guardsHeld > 0;
}

LoadGuard::LoadGuard() {
    ++guardsHeld;
}

LoadGuard::~LoadGuard() {
    --guardsHeld;
}

// In a fight scene this uses Load, which leaves the overlay unopened; without a parent the popup
// still goes under the ordinary one.
Task<PopUp> OnlyInfoPopup(InfoPopupType popupType, Object parent, bool fightScene) {
    const std::string address = PopupInfoEnumExtension::GetAddress(popupType);
    const Object instance = co_await (
        fightScene ? Load(address, parent ? parent : Scenes::Find(BLUR)) : Show(address, parent));
    // Load does not activate the instance, so the fight path needs this; after Show it changes
    // nothing.
    instance.SetActive(true);

    const PopUp popup = instance.RequireComponent<PopUpPanelScript>();
    // A template may lack either button, and only those present get a handler.
    if (popup->closeButton) {
        popup->CloseOnBack();
    }
    if (popup->confirmButton) {
        popup->CloseOnConfirm();
    }
    co_return popup;
}

// Finishes when the popup is up, not when the player closes it.
Task<> CustomInfoPopup(std::string infoTitle, std::string info, Object parent) {
    co_await CustomInfoPopupWithReturn(infoTitle, info, parent);
}

Task<PopUp> CustomInfoPopupWithReturn(std::string infoTitle, std::string info, Object parent) {
    const PopUp popup = co_await Open("UI_PU_I_CustomInfo", parent);
    // The template's title and body use the parts called cityName and buildingName.
    popup->cityName.Set(infoTitle);
    popup->buildingName.Set(info);
    popup->CloseOnBack();
    popup->CloseOnConfirm();
    co_return popup;
}

// Load adds the menu as the last child, so its place among the siblings is set afterwards. The
// menu is neither activated nor given an overlay here.
Task<Object> CreateMenu(InfoPopupType popupType, int siblingIndex, Object parent) {
    const Object menu = co_await Load(PopupInfoEnumExtension::GetAddress(popupType), parent);
    menu.SetSiblingIndex(siblingIndex);
    co_return menu;
}

}  // namespace game::CreatePanel
