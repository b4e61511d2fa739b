#pragma once

#include "game/prelude.h"

// The popups that concern the player's account or device rather than the game.
namespace game::CreatePanel {

// Works in any scene. A version above 0 is one that the player has yet to accept.
Task<> PrivacyPolicyAndTermsOfService(int tosVersion, int ppVersion);

// Asks first; the app quits once the account is gone.
Task<> DeleteMyAccount();

// Resets the saved game at once, then tells the player and restarts.
Task<> RestartTutorialProgress();

Task<> RateUs();

}  // namespace game::CreatePanel
