/*
 * Adds an item's type, rarity and wearer to the shared detail screen. ScreenScript does the buying
 * and calls GainLevel and SetStats here.
 */
#include "game/goons/screens/item_screen_script.h"

#include "game/core/art/sprite_manager.h"
#include "game/goons/lists/stuff_list_script.h"
#include "game/goons/model/goon_script.h"

namespace game {

void ItemScreenScript::OnCreated() {
    ScreenScript::OnCreated();
    OnClick(equippedButton.Name(), [this] {
        // Asked at the click, since an item without a wearer has no goon to jump to.
        if (Item().IsEquipped()) {
            StuffListScript::instance->JumpTo(Item().Owner());
        }
    });
}

void ItemScreenScript::UpdateUI() {
    ScreenScript::UpdateUI();

    const int type = static_cast<int>(Item().data.type);
    Self().Set("typeIcon", SpriteManager::Get().itemTypeSprites[type]);
    Self().Set("tile", SpriteManager::Get().itemTypeIconTiles[type]);
    Self().Set("wearer", Item().IsEquipped() ? Item().Owner()->sprite : "");
    rarityText.Set(RarityToString(Item().data.baseRarity));
}

void ItemScreenScript::GainLevel() {
    Item().LevelUp();
}

void ItemScreenScript::SetStats() {
    // The item's level doubles as its cash bonus: level 12 is passed on as 12.
    ShowStats(Item().Stats(), Item().NextLevelStats(), Item().Level());
}

REGISTER_COMPONENT(ItemScreenScript);

}  // namespace game
