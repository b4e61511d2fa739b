#pragma once

#include <vector>

#include "engine/data/data_node.h"
#include "game/prelude.h"

namespace game {

class BuildingVisual;

// A cover over a feature, shown until a step of the main list or a mission level is reached.
class TutorialLock : public Component {
public:
    using Component::Component;

    static constexpr int NO_LEVEL = -1;

    bool Locked() const;

protected:
    virtual void Lock(bool locked) { SetActive(locked); }
    void Apply() { Lock(Locked()); }

    int unlockStep = Property<int>("unlockStep");

private:
    void OnCreated() override;
    void Init();

    const int unlockPlayerLevel = Property<int>("unlockPlayerLevel");
};

// Also keeps its building from being selected.
class BuildingTutorialLock : public TutorialLock {
public:
    using TutorialLock::TutorialLock;

    // The buildings that the tutorial's data names, and the step that opens each.
    struct Placed {
        int building = 0;
        int unlockStep = 0;
        DataNode entry;  // For a fault's file and key.
    };
    static std::vector<Placed> ReadAll();

    static void PlaceAll();

private:
    void Lock(bool locked) override;

    Handle<BuildingVisual> building;
};

}  // namespace game
