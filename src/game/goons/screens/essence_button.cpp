/*
 * Drives the button that promotes a goon by one rank. HoldButton asks Checks on each held frame
 * and calls TakeStep when the fill is complete. TakeStep spends a goonabolic, raises the essence
 * level and leaves the level-up and its torches to GoonScreenScript::BuyUpgrade.
 */
#include "game/goons/screens/essence_button.h"

#include "engine/base/scope_exit.h"
#include "game/cloud/gateway/collection_saves.h"
#include "game/core/art/sprite_manager.h"
#include "game/core/text/kmb_helper.h"
#include "game/core/wallet/money_manager.h"
#include "game/goons/screens/goon_popups.h"
#include "game/goons/screens/goon_screen_script.h"
#include "game/shell/popups/shortage_popups.h"

namespace game {
namespace {

bool HasGoonabolic() {
    return MoneyManager::instance->FindAmountOfConsumables(ConsumableType::Goonabolic) > 0;
}

}  // namespace

void EssenceButton::Show() {
    const Handle<GoonScript> goon = GoonScreenScript::instance->Goon();
    Self().Set("price", KMBHelper::Create(goon->UpgradeTorchPrice(), false) + " +");
    // A next rank must exist, since at() throws past the end. SetEssenceImage calls Show only when
    // the next step is Essence.
    Self().Set("reward", SpriteManager::Get().essenceEpaulettes.at(goon->EssenceLevel() + 1));
    Self().Set("shining", goon->IsUpgradeable() && HasGoonabolic());

    // Show runs again at later refreshes of the screen, so the flag is swapped at once and the
    // popup opens by itself a single time.
    if (!std::exchange(completedTheEssenceTutorial, true)) {
        RealtimeSaveManager::SaveCompletedTheEssenceTutorial(true);
        CreatePanel::EssenceExplanation();
    }
}

bool EssenceButton::Checks() {
    if (!GoonScreenScript::instance->Goon()->IsUpgradeable()) {
        CreatePanel::NoTorches();
        return false;
    }
    if (!HasGoonabolic()) {
        CreatePanel::EssenceExplanation();
        return false;
    }
    return true;
}

// The inner block ends before BuyUpgrade begins, so the level is tried for at the raised rank.
void EssenceButton::TakeStep() {
    {
        // Raised however the news of the spent goonabolic fares.
        const ScopeExit raise([] { GoonScreenScript::instance->Goon()->IncreaseEssenceLevel(); });
        MoneyManager::instance->AddConsumable(ConsumableType::Goonabolic, -1);
    }
    GoonScreenScript::instance->BuyUpgrade(UpgradeStep::Essence);
}

REGISTER_COMPONENT(EssenceButton);

}  // namespace game
