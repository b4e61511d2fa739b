#pragma once

#include "game/cloud/records/mission_firebase_part.h"
#include "game/prelude.h"

// Leads the player to where a mission is done, by framing the buttons on the way.
namespace game {

class Building;

// `building` is the one that the mission is about, if any.
void TakeMeThere(MissionType type, Handle<Building> building = {});

}  // namespace game
