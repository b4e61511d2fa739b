/*
 * Handles the button that leaves a fight for the main scene. A tap leaves at once, or first opens
 * a confirmation whose button then runs the same OnClick. Nothing happens while the fight is
 * settling.
 */
#include "game/core/audio/audio_controller.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/core/scene/game_manager.h"
#include "game/fights/director/fight_manager.h"
#include "game/fights/screen/fight_ui_manager.h"

namespace game {
namespace {

// The opening is mission level 1, sublevel 0. There a ClubFight returns to the city but a PvpFight
// or PveFight does not, while a StadiumFight does so at any level.
bool ReturnsToTheCity(FightType type) {
    const auto& profile = *PlayerProfileManager::instance;
    const bool fromTheMenu = type == FightType::PvpFight || type == FightType::PveFight;
    const bool opening = profile.PlayerMissionLevel() == 1 && profile.PlayerMissionSublevel() == 0;
    return type == FightType::StadiumFight || (opening && !fromTheMenu);
}

// Leaves the fight scene. With `retreats` it asks before running from another player.
class BackButtonScript : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        Self<Button>().OnClick(this, [this] {
            AudioController::PlaySound(Sound::DefaultClick);
            if (Property<bool>("retreats") && !IsComputer(FightUIManager::instance->Opponent())) {
                Retreat();
            } else {
                OnClick();
            }
        });
    }

    static void OnClick() {
        // Checked here as well as in Retreat, because the fight may begin to settle while the
        // confirmation is open, before its button is tapped.
        if (FightManager::instance->IsSettling()) {
            return;
        }
        const FightType type = FightManager::instance->fightType;
        GameManager::instance->SwitchToMainScene(true, false, ReturnsToTheCity(type),
                                                 type == FightType::ClubFight);
    }

    Task<> Retreat() {
        if (!FightManager::instance->IsSettling()) {
            const PopUp popup =
                co_await FightUIManager::instance->OpenPopup(InfoPopupType::Retreat);
            // The popup exists only once the await is over, so its button is connected here.
            popup->confirmButton.OnClick(this, OnClick);
        }
    }
};

REGISTER_COMPONENT(BackButtonScript);

}  // namespace
}  // namespace game
