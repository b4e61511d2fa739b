/*
 * Shows one goon or item as a card and opens its screen when clicked. Both Show overloads set one
 * handle and clear the other, and the click and SetAllStats branch on which is set.
 */
#include "game/goons/lists/stuff_list_holder_script.h"

#include "game/core/audio/audio_controller.h"
#include "game/goons/lists/stuff_list_script.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/model/item_script.h"

namespace game {

void StuffListHolderScript::OnCreated() {
    button.OnClick(this, [this] {
        AudioController::PlaySound(Sound::DefaultClick);
        if (goon) {
            StuffListScript::instance->OpenScreen(goon);
        } else {
            StuffListScript::instance->OpenScreen(item);
        }
    });
}

void StuffListHolderScript::Show(Handle<GoonScript> shown, bool withType) {
    goon = shown;
    // Cards are pooled and may have shown an item before; a handle left here would break the rule
    // that one is set.
    item = {};
    showsType = withType;
    Self().SetName(fmt::format("goon{}", goon->data.id));
    SetAllStats();
}

void StuffListHolderScript::Show(Handle<ItemScript> shown, bool withType) {
    goon = {};
    item = shown;
    showsType = withType;
    Self().SetName(fmt::format("item{}", item->data.id));
    SetAllStats();
}

// Redraws from the stored handle and showsType, so StuffListScript can refresh a card without
// choosing its entry again.
void StuffListHolderScript::SetAllStats() const {
    if (goon) {
        goonIconController->LoadAsGoonListHolder(goon);
        goonIconController->SetFrameUnopened(!goon->Opened());
        goonIconController->SetType();
    } else {
        itemIconController->LoadAsGearAndWeaponsListHolder(item);
        itemIconController->SetFrameUnopened(!item->Opened());
        itemIconController->SetType();
    }
    if (!showsType) {
        goonIconController->DisableType();
    }
}

REGISTER_COMPONENT(StuffListHolderScript);

}  // namespace game
