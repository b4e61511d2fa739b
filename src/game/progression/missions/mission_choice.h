#pragma once

#include <set>

#include "engine/math/random.h"
#include "game/progression/missions/mission_data.h"

// Which mission comes next, once the tutorial and the first city are behind the player.
namespace game {

// What the choice knows of the player. Which templates are in play it reads from the catalogue.
struct MissionSituation {
    int missionLevel = 0;
    int sublevel = 0;
    std::set<int> boughtBuildings;
    bool stadiumIsDue = false;  // All else in the city is done, and no slot asks for it yet.
    bool pveAvailable = true;
    bool pvpAvailable = true;
    int safeMissionCounter = 0;
};

struct MissionChoice {
    // A copy of the template, with the building or the goal of the row that forced it.
    MissionData mission;
    // No candidate kept every rule, which is a fault of the catalogue.
    bool exhausted = false;
};

// A forced mission if one is due, and else a regular one of another type than the one just solved.
MissionChoice GetRandomMissionType(const MissionCatalogue& catalogue,
                                   const MissionSituation& situation, MissionType solved,
                                   engine::Random& random);

}  // namespace game
