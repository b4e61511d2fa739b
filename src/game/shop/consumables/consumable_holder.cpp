/*
 * Shows one kind of consumable with its name, icon and the amount held, and reacts to a tap. The
 * kind comes from the consumableType property. The button is redrawn when it is enabled and when
 * the MoneyManager reports a change of that kind; a tap opens either the panel for using it or its
 * information popup.
 */
#include "game/core/art/sprite_manager.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/wallet/money_manager.h"
#include "game/shell/popups/create_panel.h"
#include "game/shop/consumables/consumable_helper.h"
#include "game/shop/consumables/use_consumables_popup_panel_script.h"

namespace game {

// The inventory's button for one kind of consumable.
class ConsumableHolder : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        Self<Button>().OnClick(this, [this] { OnClick(); });
        MoneyManager::instance->OnConsumableChanged.Add(this, [this](ConsumableType changed) {
            // The event is shared by all kinds, so changes to the others are filtered out here.
            if (changed == type) {
                UpdateUI();
            }
        });
    }

    void OnEnabled() override { UpdateUI(); }

    void UpdateUI() const {
        const int held = ConsumableHelper::GetAmount(type);
        const SpriteManager& art = SpriteManager::Get();
        Self().Set("title", ConsumableHelper::GetScreenName(type));
        Self().Set("sprite", ConsumableHelper::GetIconForType(type));
        Self().Set("stocked", held > 0);
        // Three held shows "3" on green, none shows "/" on light gray.
        badge.Set("text", held > 0 ? std::to_string(held) : "/");
        badge.Set("color", held > 0 ? art.greenButton : art.lightGrayButton);
    }

    // What cannot be used here explains itself.
    void OnClick() const {
        AudioController::PlaySound(Sound::DefaultClick);
        // Both must hold: a pack that has run out opens its information popup, and so does a jail
        // bailout however many are held.
        if (ConsumableHelper::IsUsedFromInventory(type) && ConsumableHelper::GetAmount(type) > 0) {
            UseConsumablesPopupPanelScript::Create(type);
        } else {
            CreatePanel::OnlyInfoPopup(ConsumableHelper::GetInfoPopup(type));
        }
    }

    ConsumableType type = Property<ConsumableType>("consumableType");
    Object badge = Find("count");
};

REGISTER_COMPONENT(ConsumableHolder);

}  // namespace game
