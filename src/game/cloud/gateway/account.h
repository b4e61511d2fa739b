#pragma once

#include "engine/tasks/task.h"

// Operations on the saved game as a whole. What a reset removes stays removed: the running game's
// writes to it are dropped until the next load starts.
namespace game::RealtimeSaveManager {

// Makes this run of the game the one device that writes the saved game and the profile, until a
// load elsewhere takes them. Every load does it before it reads them.
void TakeTheTown();

// The periodic save: the time of quitting, the refill timers and every building's uncollected cash.
// Also moves the come-back reminders on. Does nothing before the game has loaded.
void SavePlayer();

// Removes the cash, buildings, missions and city events, so that the next load starts a new county.
engine::Task<> CountyFinished();

// Keeps only who the player is, so that the next load starts the real game at mission level 3.
engine::Task<> TutorialFinished();

// Leaves or disbands the player's club and removes the saved game. With `tutorial` the account
// stays and starts over; without it the profile and the name go too, and the app quits.
engine::Task<> DeleteMyAccount(bool tutorial);
// While DeleteMyAccount runs on this device.
bool IsDeletingAccount();

}  // namespace game::RealtimeSaveManager
