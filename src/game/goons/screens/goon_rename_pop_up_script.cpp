/*
 * Renames the goon on the goon screen for diamonds. A click checks the balance, then the text, and
 * only then calls ChangeName with the payment waiting at the end of the scope. Disabling the popup
 * clears the field, so the next opening starts blank.
 */
#include "game/goons/screens/goon_rename_pop_up_script.h"

#include "engine/base/scope_exit.h"
#include "game/core/audio/audio_controller.h"
#include "game/core/telemetry/analytics_manager.h"
#include "game/core/wallet/money_manager.h"
#include "game/goons/screens/goon_screen_script.h"
#include "game/shell/popups/close_pop_up_button_script.h"
#include "game/shell/popups/shortage_popups.h"

namespace game {

void GoonRenamePopUpScript::OnCreated() {
    Find<Button>("renameGoonButton").OnClick(this, [this] { OnClick(); });
}

void GoonRenamePopUpScript::OnDisabled() {
    inputField.SetText("");
}

void GoonRenamePopUpScript::OnClick() {
    AudioController::PlaySound(Sound::DefaultClick);
    // Exactly 3 diamonds are enough. With fewer, the shortage popup replaces this one; with enough
    // but nothing typed, the click only makes its sound.
    if (MoneyManager::instance->Diamonds() < PRICE_IN_DIAMONDS) {
        CreatePanel::NoDiamonds();
        Self().RequireComponent<ClosePopUpButtonScript>()->InstantClose();
    } else if (!inputField.GetText().empty()) {
        // Paid at the end however the renaming ends, so that an error on the way gives no free
        // name.
        const ScopeExit pay([] { MoneyManager::instance->AddDiamonds(-PRICE_IN_DIAMONDS); });
        ChangeName();
    }
}

bool GoonRenamePopUpScript::ChangeName() {
    const std::string name = inputField.GetText();
    // OnClick has already ruled this out, but ChangeName is public and can be called directly.
    if (name.empty()) {
        return false;
    }
    GoonScreenScript::instance->Goon()->SetName(name);
    GoonScreenScript::instance->UpdateUI();
    AnalyticsManager::SendGoogleAnalytics("goonRenamed", {{"goonId", name}});
    Self().RequireComponent<ClosePopUpButtonScript>()->Close();
    return true;
}

REGISTER_COMPONENT(GoonRenamePopUpScript);

}  // namespace game
