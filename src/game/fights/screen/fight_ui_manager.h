#pragma once

#include <array>
#include <optional>

#include "game/cloud/records/fight_score.h"
#include "game/cloud/records/notifications.h"
#include "game/fights/screen/user_ui_script.h"
#include "game/prelude.h"
#include "game/shell/popups/info_popup_type.h"
#include "game/shell/popups/pop_up_panel_script.h"

namespace game {

// The screen over the battlefield: the two headers, team picking, the controls and the end screen.
class FightUIManager : public Component {
public:
    static inline Handle<FightUIManager> instance;

    using Component::Component;

    // Once the scene is shown: first the player (0), then the opponent (1), whose team it builds.
    // `pveLevel` is the level of the ladder that a computer's team comes from.
    void SetUser(User user, int player, int pveLevel);
    const User& Opponent() const { return usersUIs[1]->GetUser(); }

    // For the director, in the order of a fight.
    void UpdateFightUI();
    void HideTeamPicking() const;
    void FightStarted() const;
    void UpdateHealthUIs() const;
    void ShowSkipOverlay() const;
    void SetWinScreenActive(FightResult fightResult);
    void RefreshScene();

    // On the fight's own overlay.
    Task<PopUp> OpenPopup(InfoPopupType infoPopupType);

    // The attack that this fight avenges, if any.
    std::optional<FightNotification> fightNotification;

private:
    void OnCreated() override;

    Task<> SetUpDefenders(int pveLevel);
    void OpenStatsPanel() const;
    void ClosePopups() const;

    const std::array<Handle<UserUIScript>, 2> usersUIs{
        FindComponent<UserUIScript>("playerHeader"), FindComponent<UserUIScript>("opponentHeader")};

    Object hud = Find("hud");
    Object homeButton = Find("homeButton");
    Object loadingIndicator = Find("loadingIndicator");
    Object bottomUI = Find("bottomUI");
    Object fightControls = Find("fightControls");
    Object skipFightOverlay = Find("skipFightOverlay");
    Object endScreen = Find("endScreen");
    Object blur = Find("fightBlur");
};

}  // namespace game
