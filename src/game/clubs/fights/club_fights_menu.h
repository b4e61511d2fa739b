#pragma once

#include "game/clubs/fights/club_fight_node_view.h"
#include "game/clubs/fights/club_fight_panels.h"
#include "game/shell/animations/pulse_animation.h"

namespace game {

// The club-fight screen: the stadium with the score, or why there is no fight. Each time it is
// shown it looks whether the club has been paired anew.
class ClubFightsMenu : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { ClosePanels(); }

    void BindButtons();
    void FollowClock();
    void FollowFight();

    Task<> LoadClubFight();
    void ShowSubmenu(const Object& shown) const;
    void ClosePanels() const;
    void OnSearchOpponentsButtonClicked() const;
    Task<> SprayWonPoints();

    void UpdateFightSubmenuUI() const;
    void UpdateConnectorsUI() const;
    void UpdateResultUI() const;
    void UpdateChargesUI() const;
    void UpdateTimerUI() const;

    Task<> loading;
    int wonPoints = 0;  // In a fight that the player has not come back from yet.

    Object loadingSubmenu = Find("loadingSubmenu");
    Object errorSubmenu = Find("errorSubmenu");
    Text errorText = Find<Text>("errorText");
    Object fightSubmenu = Find("fightSubmenu");
    Object bracketSubmenu = Find("bracketSubmenu");
    Object stadium = Find("stadium");
    Object yourSide = Find("scoreBoard/yourSide");
    Object theirSide = Find("scoreBoard/theirSide");
    Object charges = Find("charges");
    Text contributionPointsText = Find<Text>("contributionPointsText");
    Object contributionAttractor = Find("contributionAttractor");

    std::vector<Handle<ClubFightNodeView>> nodes =
        stadium.GetComponentsInChildren<ClubFightNodeView>();
    Handle<ClubFightsBracketSubmenuView> bracket =
        bracketSubmenu.RequireComponent<ClubFightsBracketSubmenuView>();
    Handle<ClubFightSelectedStandView> selectedStand =
        FindComponent<ClubFightSelectedStandView>("selectedStandPanel");
    Handle<ClubFightMatchmakingView> matchmaking =
        FindComponent<ClubFightMatchmakingView>("clubFightMatchmakingPanel");
    Handle<ClubFightContributionListView> contributionList =
        FindComponent<ClubFightContributionListView>("contributionList");
};

}  // namespace game
