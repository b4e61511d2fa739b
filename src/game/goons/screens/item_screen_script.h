#pragma once

#include "game/goons/model/item_script.h"
#include "game/goons/screens/screen_script.h"

namespace game {

// The screen of one owned item, with a marker that leads to the goon who wears it.
class ItemScreenScript : public ScreenScript {
public:
    static inline Handle<ItemScreenScript> instance;

    using ScreenScript::ScreenScript;

    CardKind Kind() const override { return CardKind::Item; }
    void UpdateUI() override;

private:
    void OnCreated() override;

    void GainLevel() override;
    void SetStats() override;

    ItemScript& Item() const { return static_cast<ItemScript&>(Shown()); }

    Text rarityText = Find<Text>("rarityText");
    Button equippedButton = Find<Button>("equippedButton");
};

}  // namespace game
