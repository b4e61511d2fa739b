#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

class CityBuildingsScript;
class GoonScript;

// A place where one goon works: a building, or the manager's post of a city.
class Workplace : public Component {
public:
    static constexpr int FIRST_BUILDING_ID = 1000;

    using Component::Component;

    // While `loading`, nothing is saved.
    virtual void SetGoon(Handle<GoonScript> toAssign, bool loading) = 0;
    // `assigning`: another goon takes over at once, so the vacancy is neither saved nor announced.
    virtual void RemoveGoon(bool assigning) = 0;

    virtual bool IsABuilding() const = 0;

    // How lists of goons show it: the business and its type, or the manager's title and crown.
    virtual std::string ScreenName() const = 0;
    virtual std::string Icon() const = 0;

    const std::string& CityName() const;
    int CityIndex() const;

    int workplaceId = 0;  // Its key in the saved game.
    Handle<GoonScript> assignedGoon;
    Handle<CityBuildingsScript> cityBuildingsScript;
};

}  // namespace game
