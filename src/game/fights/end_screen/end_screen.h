/*
 * Declares the end screen, whose Show fills the widgets and whose OnDisabled clears the cards
 * away; the widgets are looked up by name as the component is built.
 */
#pragma once

#include "game/prelude.h"

namespace game {

class UserUIScript;
struct FightReport;

// Shows how a fight ended, what every goon did in it, and what it brought.
class EndScreen : public Component {
public:
    using Component::Component;

    void Show(const FightReport& report, const UserUIScript& player, const UserUIScript& opponent);

private:
    void OnDisabled() override;

    void ShowResult(const FightReport& report);
    // Started by ShowResult as a task of its own, so Show goes on while the bar fills.
    Task<> ShowSeverity(bool victory);
    void ShowRewards(const FightReport& report) const;
    void ShowSide(bool attackers, const UserUIScript& header, const FightReport& report) const;

    Text resultText = Find<Text>("resultText");
    Object drawText = Find("drawText");
    Slider severityBar = Find<Slider>("severityBar");

    Object rewardBackground = Find("rewardBackground");
    Object torchesReward = Find("torchesReward");
    Object safesReward = Find("safesReward");
    Object mmrReward = Find("mmrReward");
    Object clubRatingReward = Find("clubRatingReward");

    // Both need children named "username", "flag" and "goons"; the cards go under the last.
    Object attackerSide = Find("attackerSide");
    Object defenderSide = Find("defenderSide");
};

}  // namespace game
