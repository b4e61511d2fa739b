#pragma once

#include <array>

#include "game/goons/screens/hold_button.h"

namespace game {

// Promotes the goon on the goon screen to its next rank, for a goonabolic and the next level.
class EssenceButton : public HoldButton {
public:
    // By essence level.
    static constexpr std::array EssenceRankNames{
        "PUNK",      "VANDAL", "SABOTEUR", "TROUBLEMAKER", "INSTIGATOR",
        "INSURGENT", "RIOTER", "REBEL",    "REVOLT",       "DISRUPTOR",
        "AGITATOR",  "OUTLAW", "MARAUDER", "RENEGADE",     "RINGLEADER",
    };

    // Whether the explanation has opened by itself, which it does once for each player.
    static inline bool completedTheEssenceTutorial = false;
    static inline const FreshStart freshStart{[] { completedTheEssenceTutorial = false; }};

    using HoldButton::HoldButton;

    void Show();

private:
    bool Checks() override;
    void TakeStep() override;
};

}  // namespace game
