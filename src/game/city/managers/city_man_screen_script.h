#pragma once

#include <vector>

#include "game/city/panel/worker_row.h"

namespace game {

class CityScript;

// A row of the managers' screen: a goon and the bonus that he would add to a city's cash.
class CityManListHolderScript : public WorkerRow {
public:
    using WorkerRow::WorkerRow;

    void SetAllStats(Handle<GoonScript> goon);

private:
    void Assign() override;
    void Recall() override;
    void Bailout() override;
};

// Chooses the manager of one city, from the goons of the manager type.
class CityManScreenScript : public Component {
public:
    static inline Handle<CityManScreenScript> instance;

    using Component::Component;

    void LoadCityManScreen(Handle<CityScript> post);
    void RefreshGoons();

    Handle<CityScript> selectedCity;

private:
    void OnCreated() override;

    std::vector<Handle<CityManListHolderScript>> listItems;
    const ScrollView list = Find<ScrollView>("goonRows");
};

}  // namespace game
