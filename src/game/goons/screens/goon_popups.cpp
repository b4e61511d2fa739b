/*
 * Opens the explanatory popups as coroutines: each waits for its panel, fills it in where needed,
 * and lets the confirm button close it.
 */
#include "game/goons/screens/goon_popups.h"

#include "game/core/art/sprite_manager.h"
#include "game/goons/screens/essence_button.h"
#include "game/shell/popups/create_panel.h"

namespace game::CreatePanel {

Task<> StarUpExplanation() {
    const PopUp popup = co_await Open("UI_PU_I_StarUpExplanation");
    popup->CloseOnConfirm();
}

Task<> EssenceExplanation() {
    const PopUp popup = co_await Open("UI_PU_I_EssenceExplanation");
    popup->CloseOnConfirm();
}

// The level counts from 0 and has to be a valid index for both the names and the epaulettes. Level
// 0 shows PUNK and 1/15, level 14 shows RINGLEADER and 15/15.
Task<> EssenceInfo(int essenceLevel) {
    const PopUp popup = co_await Open("UI_PU_I_EssenceInfo");
    const auto& ranks = EssenceButton::EssenceRankNames;
    popup->Texts()[0].Set(ranks[essenceLevel]);
    popup->Texts()[1].Set(fmt::format("{}/{}", essenceLevel + 1, ranks.size()));
    for (const Image& epaulette : popup->SvgImages()) {
        epaulette.SetSprite(SpriteManager::Get().essenceEpaulettes[essenceLevel]);
    }
    popup->CloseOnConfirm();
}

}  // namespace game::CreatePanel
