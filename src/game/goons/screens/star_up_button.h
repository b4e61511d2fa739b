#pragma once

#include "game/goons/screens/hold_button.h"

namespace game {

class ScreenScript;

// Lifts the goon or item of its screen past a level cap, for duplicate cards and the next level.
class StarUpButton : public HoldButton {
public:
    // Whether the explanation has opened by itself, which it does once for each player.
    static inline bool completedTheStarUpTutorial = false;
    static inline const FreshStart freshStart{[] { completedTheStarUpTutorial = false; }};

    using HoldButton::HoldButton;

    void Show();

private:
    bool Checks() override;
    void TakeStep() override;

    Handle<ScreenScript> Screen() const;
    int CardsNeeded() const;
    bool HasCards() const;
};

}  // namespace game
