/*
 * Fills one inventory row from an item and turns its buttons into requests to InventoryListScript,
 * which does the equipping and freeing. The click handlers read the item when clicked, so a pooled
 * row acts on whatever SetAllStats gave it last.
 */
#include "game/goons/lists/inventory_holder_script.h"

#include "engine/text/markup.h"
#include "engine/text/text_tools.h"
#include "game/goons/cards/item_icon_controller.h"
#include "game/goons/lists/inventory_list_script.h"
#include "game/goons/model/goon_script.h"
#include "game/goons/model/item_script.h"
#include "game/goons/screens/stat_texts.h"

namespace game {

void InventoryHolderScript::OnCreated() {
    Self<Button>().OnClick(this, [this] { OnClick(); });
    Find<Button>("chooseButton").OnClick(this, [this] { OnClick(); });
    Find<Button>("openItemButton").OnClick(this, [this] {
        InventoryListScript::instance->OnClickOpenItemPanel(item);
    });
}

void InventoryHolderScript::SetAllStats(Handle<ItemScript> shown) {
    item = shown;
    itemIconController->LoadAsInventoryHolder(item);

    const CombatStats stats = item->Stats();
    Self().Set("itemName", ToUpper(item->Name()));
    // Owner() is asked only for a worn item. Escaping comes last, so that upper-casing cannot
    // alter the escapes.
    Self().Set("wearer", item->IsEquipped() ? EscapeMarkup(ToUpper(item->Owner()->Name())) : "");
    Self().Set("damage", HundredthsText(stats.damage, 2));
    Self().Set("armor", HundredthsText(stats.armor, 2));
    Self().Set("critical", RoundedText(stats.critical, 2) + "%");
    Self().Set("health", HundredthsText(stats.health, 2));
    Self().Set("cash", fmt::format("+ {} % <sprite=5>", item->Level()));
}

// A worn item takes two clicks to choose: the first frees it, the second equips it.
void InventoryHolderScript::OnClick() {
    if (item->IsEquipped()) {
        InventoryListScript::instance->Unequip(*this, item);
    } else {
        InventoryListScript::instance->Select(item);
    }
}

REGISTER_COMPONENT(InventoryHolderScript);

}  // namespace game
