#pragma once

#include "game/prelude.h"

namespace game {

// The health of a fighter or of a whole side (Healthbar.qml). What a blow took lingers and drains.
class Healthbar : public Widget {
public:
    using Widget::Widget;

    void SetColors(bool isAttacker) const;
    void AnimateHealthbar(int health, int maxHealth) const;
};

}  // namespace game
