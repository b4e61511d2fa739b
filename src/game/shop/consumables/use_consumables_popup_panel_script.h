#pragma once

#include "game/core/wallet/consumable_type.h"
#include "game/prelude.h"
#include "game/shop/currency/currency.h"

namespace game {

class LeftRightArrows;

// Asks how many hour packs or takebacks to use, and uses them.
class UseConsumablesPopupPanelScript : public Component {
public:
    using Component::Component;

    static Task<> Create(ConsumableType consumableType);

private:
    void SetUpPanel(ConsumableType consumableType);
    void OnConfirm() const;

    // For hour packs.
    void ShowPreview() const;
    Currency PackCurrency() const;
    double PackReward() const;

    void UseTakebacks() const;

    ConsumableType type = ConsumableType::PVETakebacks;
    Handle<LeftRightArrows> leftRightArrows;
};

}  // namespace game
