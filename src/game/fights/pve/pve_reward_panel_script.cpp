/*
 * Shows what a sublevel of the player's current level pays, either in a popup of its own or inside
 * a step of the ladder screen. Open loads the popup and fills it through UpdateUI, while the
 * ladder screen calls ShowRewards directly with the step as holder.
 */
#include "game/fights/pve/pve_reward_panel_script.h"

#include "game/core/telemetry/analytics_manager.h"
#include "game/core/text/kmb_helper.h"
#include "game/core/text/strings.h"
#include "game/fights/pve/pve_fight_manager.h"
#include "game/shell/popups/create_panel.h"

namespace game {

REGISTER_COMPONENT(PveRewardPanelScript);

std::string PveStepText(int sublevel) {
    // Both numbers are stored from 0, hence the added ones.
    return fmt::format("{}/{}", PVEFightManager::instance->PveLevel() + 1, sublevel + 1);
}

Task<> PveRewardPanelScript::Open(int sublevel) {
    if (CreatePanel::LoadingPanel()) {
        co_return;
    }
    const CreatePanel::LoadGuard guard;
    const PopUp popup = co_await CreatePanel::Open("PveRewardPanel");
    AnalyticsManager::SendGoogleAnalytics("pveRewardPanelOpened");
    popup->Self().RequireComponent<PveRewardPanelScript>()->UpdateUI(sublevel);
    popup->CloseOnBack();
    popup->CloseOnConfirm();
}

void PveRewardPanelScript::UpdateUI(int sublevel) const {
    subLevelText.Set(Strings::Level() + " " + PveStepText(sublevel));
    ShowRewards(Self(), sublevel);
}

void PveRewardPanelScript::ShowRewards(const Object& holder, int sublevel) {
    const Object regular = holder.Find("regularReward");
    const Object bonus = holder.Find("bonusReward");
    // A sublevel pays either a safe or torches, and which of them doesn't depend on the level. A
    // step that is filled again after a level-up therefore sets the same property as before, and
    // nothing old has to be cleared.
    if (const std::optional<PveSafe> safe = PveLadder::Safe(sublevel)) {
        regular.Set("safe", safe->baseSprite);
        bonus.Set("safe", safe->bonusSprite);
        return;
    }
    const double torches =
        PveLadder::BaseTorchReward(PVEFightManager::instance->PveLevel(), sublevel);
    regular.Set("torches", KMBHelper::Create(torches, true));
    // A base of 200 torches gives a bonus of 400.
    bonus.Set("torches", KMBHelper::Create(PveLadder::BONUS_TORCH_FACTOR * torches, true));
}

}  // namespace game
