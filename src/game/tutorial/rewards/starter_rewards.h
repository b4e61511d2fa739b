#pragma once

#include "game/prelude.h"

namespace game {

// What a player starts the real game with: a manager, three gifts, and what their promo code is
// worth. The saved game counts the gifts that are still due, so a reload neither loses nor repeats
// one.
class StarterRewards : public Lifetime {
public:
    // For a player without goons, whom it also makes due the gifts.
    void GiveRandomUncommonManager();

    // Shows whatever is due, one popup after the other.
    Task<> GivePromoCodeRewards();
    void ResumeIfDue();

private:
    void SetGiftsDue(int count);

    int giftsDue = 0;
    bool handingOut = false;
};

}  // namespace game
