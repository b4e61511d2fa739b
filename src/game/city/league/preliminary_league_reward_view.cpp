#include "game/city/league/preliminary_league_reward_view.h"

#include "engine/base/scope_exit.h"
#include "game/core/content/content.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/shell/popups/create_panel.h"

namespace game {

void PreliminaryLeagueRewardView::Create() {
    CreatePanel::Show("UI_PU_I_PreliminaryLeagueReward");
}

void PreliminaryLeagueRewardView::OnCreated() {
    Find<Button>("claimButton").OnClick(this, [this] { Claim(); });
}

// The rating and the safe change hands in one frame, so that a restart before the tap keeps the
// rating, and the popup comes again. The popup goes however the news of the safe ends, so that a
// second tap does not pay it again.
void PreliminaryLeagueRewardView::Claim() {
    if (Self().IsReleased()) {
        return;
    }
    PlayerProfileManager::instance->SetPlayerMMR(0);
    const ScopeExit claimed([this] { Release(); });
    Content{ContentType::GoldSafes, 1}.GiveReward();
}

REGISTER_COMPONENT(PreliminaryLeagueRewardView);

}  // namespace game
