/*
 * Fills a goon's card for the places that show one. The loaders build on each other: the slot
 * version stores the goon and sets the shared icon and epaulette, the event version adds the
 * level, and the assign-panel and list versions each add one thing to that.
 */
#include "game/goons/cards/goon_icon_controller.h"

#include "game/core/art/sprite_manager.h"
#include "game/goons/model/goon_script.h"

namespace game {

void GoonIconController::LoadAsSlotGoon(Handle<GoonScript> shown) {
    goon = shown;
    SetIcon(*goon);
    Self().Set("epaulette", SpriteManager::Get().essenceEpaulettes[goon->EssenceLevel()]);
}

void GoonIconController::LoadAsEventGoon(Handle<GoonScript> shown) {
    LoadAsSlotGoon(shown);
    SetLevelLabel(*goon);
}

void GoonIconController::LoadAsAssignGoonPanelIcon(Handle<GoonScript> shown) {
    LoadAsEventGoon(shown);
    SetType();
}

void GoonIconController::LoadAsGoonListHolder(Handle<GoonScript> shown) {
    LoadAsEventGoon(shown);
    SetTeamIcons(*goon);
}

void GoonIconController::LoadAsUnknownGoon() {
    // With the handle empty, SetArrestedIcon gives false for a vacancy.
    goon = {};
    Self().Call("showUnknown", {"icons/unknown-goon"});
}

// Reads the stored goon without a check, so a loader other than LoadAsUnknownGoon has to run
// first.
void GoonIconController::SetType() const {
    Self().Set("typeIcon", SpriteManager::Get().goonTypeSprites[static_cast<int>(goon->data.type)]);
}

void GoonIconController::SetArrestedIcon() const {
    Self().Set("arrested", goon && goon->isArrested);
}

void GoonIconController::SetUpgradeIndicatorIcon(bool activate) const {
    Self().Set("upgraded", activate);
}

REGISTER_COMPONENT(GoonIconController);

}  // namespace game
