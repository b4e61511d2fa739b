#include "game/city/league/preliminary_league_reward_view.h"

#include "game/core/content/content.h"
#include "game/shell/popups/create_panel.h"

namespace game {

void PreliminaryLeagueRewardView::Create() {
    CreatePanel::Show("UI_PU_I_PreliminaryLeagueReward");
}

void PreliminaryLeagueRewardView::OnCreated() {
    Find<Button>("claimButton").OnClick(this, [this] { Claim(); });
}

void PreliminaryLeagueRewardView::Claim() {
    Content{ContentType::GoldSafes, 1}.GiveReward();
    Release();
}

REGISTER_COMPONENT(PreliminaryLeagueRewardView);

}  // namespace game
