/*
 * Lists the odds of finding one goon or item, pairing the popup's texts with the safes in order.
 * `data` is read after the popup has opened, so it must live until then.
 */
#include "game/goons/screens/safe_chances_popup.h"

#include "game/shell/popups/create_panel.h"
#include "game/shop/safes/safe_manager.h"

namespace game {

Task<> CreatePanel::SafeChances(const Data* data) {
    const PopUp popup = co_await Open("UI_PU_I_SafeChances");
    popup->goonName.Set(fmt::format("The odds that one safe holds {}:", data->name));
    for (int kind = 0; const Text& text : popup->Texts()) {
        const auto chance = SafeManager::instance->safes[kind++]->singleSafeData.ChanceOf(*data);
        // A safe that gives no chance at all shows a slash; 2.5 shows as 2.50%.
        text.Set(chance ? ToFixedText(*chance, 2) + "%" : "/");
    }
    popup->CloseOnBack();
}

}  // namespace game
