#pragma once

#include "game/goons/cards/goon_icon_controller.h"
#include "game/goons/cards/item_icon_controller.h"
#include "game/prelude.h"

namespace game {

// A card of the collection (StuffListHolder.qml), which opens the screen of its goon or item.
class StuffListHolderScript : public Component {
public:
    using Component::Component;

    void Show(Handle<GoonScript> shown, bool withType);
    void Show(Handle<ItemScript> shown, bool withType);
    void SetAllStats() const;

    // Exactly one of these is set.
    Handle<GoonScript> goon;
    Handle<ItemScript> item;

    const Button button = Self<Button>();

private:
    void OnCreated() override;

    bool showsType = true;
    Handle<GoonIconController> goonIconController = FindComponent<GoonIconController>("card");
    Handle<ItemIconController> itemIconController = FindComponent<ItemIconController>("card");
};

}  // namespace game
