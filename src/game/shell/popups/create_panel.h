#pragma once

#include <string>

#include "game/core/audio/sound.h"
#include "game/shell/popups/info_popup_type.h"
#include "game/shell/popups/pop_up_panel_script.h"

// Makes popups from templates. A feature adds its own kinds to this namespace, in its own folder:
//
//     Task<> CreatePanel::NoDiamonds(Object parent) {
//         const PopUp popup = co_await Open("UI_PU_I_NoDiamonds", parent);
//         popup->CloseOnBack();
//         popup->CloseOnConfirm([] { SafeManager::instance->OpenDiamonds(); });
//     }
//
// A popup appears in the frame after it was asked for. If its parent is gone by then, the task is
// stopped; if there is no such template, it fails.
namespace game::CreatePanel {

// The steps that kinds are made of.

// The template as the last child of `parent` (none: the top of the scene), and nothing more.
Task<Object> Load(std::string address, Object parent);

// Shown under `parent` (none: the ordinary overlay), with that overlay opened. Open is for
// templates whose root is a PopUpPanelScript.
Task<Object> Show(std::string address, Object parent = {});
Task<PopUp> Open(std::string address, Object parent = {});

// The same on the overlay of random events, with the sound of the news.
Task<PopUp> OpenEvent(std::string address, Sound news, Object parent = {});

void ClosePanel(const PopUp& panelScript);

// Whether a guarded kind is loading. While one is, requests for another are dropped:
//
//     if (LoadingPanel()) {
//         co_return;
//     }
//     const LoadGuard guard;
bool LoadingPanel();

// Holds LoadingPanel for as long as it lives, however the factory ends.
class LoadGuard {
public:
    LoadGuard();
    ~LoadGuard();
    LoadGuard(const LoadGuard&) = delete;
    LoadGuard& operator=(const LoadGuard&) = delete;
};

// Popups that only inform: whichever of their two buttons they have closes them. With `fightScene`
// the caller opens its own overlay.
Task<PopUp> OnlyInfoPopup(InfoPopupType popupType, Object parent = {}, bool fightScene = false);

// Both texts are markup.
Task<> CustomInfoPopup(std::string infoTitle, std::string info, Object parent = {});
Task<PopUp> CustomInfoPopupWithReturn(std::string infoTitle, std::string info, Object parent = {});

// A menu, which shows and closes itself.
Task<Object> CreateMenu(InfoPopupType popupType, int siblingIndex, Object parent);

}  // namespace game::CreatePanel
