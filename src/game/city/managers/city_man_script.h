#pragma once

#include <vector>

#include "game/prelude.h"
#include "services/database/snapshot.h"

namespace game {

class CityBuildingsScript;
class CityScript;

// The folding bar of city managers' posts, and their clock. A city gets its post once the player
// has moved on from it, so a county's last city never has one.
class CityManScript : public Component {
public:
    static inline Handle<CityManScript> instance;
    static inline Event<> OnGoonAssignedOrRemoved;

    using Component::Component;

    void BindCity(Handle<CityBuildingsScript> city);
    // From the saved game's "buildings", after the buildings have taken their goons.
    void LoadData(const services::Snapshot& snapshot);

    void UnlockCity(int cityIdx);
    bool IsUnlocked(int cityIdx) const;

    // A bar without an unlocked post stays hidden.
    void SetShown(bool shown) const;

    std::vector<Handle<CityScript>> posts;  // By city.

private:
    void OnCreated() override;
    void Init();
    void UpdateTimer();
};

}  // namespace game
