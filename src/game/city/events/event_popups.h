#pragma once

#include <string>

#include "game/shell/popups/pop_up_panel_script.h"

namespace game {

class Building;
class GoonScript;

// The popups that tell of city events. Each names the building and its city.
namespace CreatePanel {

Task<PopUp> FundsRecieved(std::string moneyAmount, Handle<Building> building);
Task<PopUp> FundsLost(std::string moneyAmount, Handle<Building> building);

Task<PopUp> BusinessBooming(std::string moneyAmount, Handle<Building> building);
Task<PopUp> BusinesBackToNormal(Handle<Building> building);
Task<PopUp> UpgradesCheaper(std::string moneyAmount, Handle<Building> building);
Task<PopUp> UpgradesNormal(Handle<Building> building);

// A consumable or an advert calls `endEarly`.
Task<PopUp> BuildingShutdown(Handle<Building> building, std::string timer, Action endEarly);
Task<PopUp> BuildingUp(Handle<Building> building);
Task<PopUp> GoonArrested(Handle<GoonScript> goon, Handle<Building> building, std::string timer,
                         Action endEarly);
Task<PopUp> GoonReleased(Handle<GoonScript> goon, Handle<Building> building);

}  // namespace CreatePanel
}  // namespace game
