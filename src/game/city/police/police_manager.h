#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class GoonScript;
class IRandomEventWithID;

// Keeps the arrests. Each city has its own station, but the county has one police building, which
// stands for one station at a time.
class PoliceManager : public Component {
public:
    using Arrest = Handle<IRandomEventWithID>;

    static inline Handle<PoliceManager> instance;

    using Component::Component;

    void NewGoonArrested(Arrest arrest);
    void GoonReleased(Arrest arrest);

    // Each opens the police panel: on the goon's station, or on the one that the building shows.
    void OnArrestedGoonClicked(const GoonScript& goon);
    void OnBuildingClicked();

    // With the number of arrests that the building shows.
    Event<int> onCountChanged;

private:
    std::vector<Arrest> ArrestsIn(int station) const;
    void ShowStation(int station);
    Task<> HandlePanel(int station);

    std::vector<Arrest> arrests;  // Oldest first.
    int shownStation = 0;         // A city index.
};

}  // namespace game
