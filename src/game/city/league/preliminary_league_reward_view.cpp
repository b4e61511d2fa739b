#include "game/city/league/preliminary_league_reward_view.h"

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
// rating, and the popup comes again.
void PreliminaryLeagueRewardView::Claim() {
    PlayerProfileManager::instance->SetPlayerMMR(0);
    Content{ContentType::GoldSafes, 1}.GiveReward();
    Release();
}

REGISTER_COMPONENT(PreliminaryLeagueRewardView);

}  // namespace game
