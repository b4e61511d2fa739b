#pragma once

#include "game/prelude.h"

// The popups that welcome the player to a new place, asked for after the mission level has risen.
// Each pays, and wipes what is left behind, in the frame of the call: the move and its reward are
// then stored together, whether or not the player stays to confirm.
namespace game::CreatePanel {

Task<> NextCity();
Task<> NewTutorialCity();

// Confirming these reloads the game.
Task<> NextCounty();
Task<> NextCountry();
Task<> NewCountyTutorialFinished();

}  // namespace game::CreatePanel
