/*
 * Puts covers over features and takes them off as the player advances. A TutorialLock waits for
 * the load, since Locked reads the profile, and then subscribes to progress and level events; each
 * event leads through Apply to Locked and on to the virtual Lock, where the subclasses add their
 * own effect. Building locks are made from data by PlaceAll, while PVETutorialLock stands apart
 * and follows the PvE sublevel instead.
 */
#include "game/tutorial/locks/tutorial_lock.h"

#include "game/city/buildings/building.h"
#include "game/city/buildings/building_manager.h"
#include "game/city/visuals/building_visual.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/profile/player_profile_manager.h"
#include "game/fights/pve/pve_fight_manager.h"
#include "game/tutorial/director/tutorial_manager.h"

namespace game {
namespace {

constexpr int LAST_PVE_SUBLEVEL_IN_TUTORIAL = 5;

// Also disables the button that it lies in.
class ButtonTutorialLock : public TutorialLock {
public:
    using TutorialLock::TutorialLock;

private:
    void Lock(bool locked) override {
        TutorialLock::Lock(locked);
        Button(Self().Parent()).SetInteractable(!locked);
    }
};

// Keeps a player in the tutorial from climbing a ladder that is about to be reset.
class PVETutorialLock : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override {
        LoadManager::WhenLoaded(this, [this] {
            // Asked once, after the load: for a player who has finished, no listener is added and
            // Apply does not run.
            if (!PlayerProfileManager::instance->TutorialFinished()) {
                PVEFightManager::instance->OnPveProgress.Add(this, [this] { Apply(); });
                Apply();
            }
        });
    }

    void Apply() const {
        // Sublevel 5 is still open; the cover appears from 6 on.
        SetActive(PVEFightManager::instance->PveSublevel() > LAST_PVE_SUBLEVEL_IN_TUTORIAL);
    }
};

}  // namespace

void TutorialLock::OnCreated() {
    LoadManager::WhenLoaded(this, [this] { Init(); });
}

void TutorialLock::Init() {
    // A lock with a mission level ignores unlockStep, so it has no need of step progress.
    if (unlockPlayerLevel == NO_LEVEL) {
        TutorialManager::instance->onTutorialProgress.Add(this, [this] { Apply(); });
    }
    PlayerProfileManager::instance->OnLevelledUp.Add(this, [this](int) { Apply(); });
    Apply();
}

bool TutorialLock::Locked() const {
    const auto& profile = *PlayerProfileManager::instance;
    // With unlockPlayerLevel 3, level 2 is locked and level 3 is open. Steps work the same way and
    // open on unlockStep itself.
    if (unlockPlayerLevel != NO_LEVEL) {
        return profile.PlayerMissionLevel() < unlockPlayerLevel;
    }
    // A defense team switches the main list off, so no step would ever open the lock.
    return !profile.TutorialFinished() && !profile.HasDefenseTeam() &&
           TutorialManager::instance->TutorialProgress() < unlockStep;
}

std::vector<BuildingTutorialLock::Placed> BuildingTutorialLock::ReadAll() {
    return DataNode::Load("data/tutorial/story.json")["buildingLocks"].List(
        [](const DataNode& entry) {
            return Placed{entry["building"].Int(), entry["unlockStep"].Int(), entry};
        });
}

void BuildingTutorialLock::PlaceAll() {
    for (const Placed& placed : ReadAll()) {
        const Handle<Building> building = Building::FindByBuildingID(placed.building);
        placed.entry.Require(static_cast<bool>(building), "is not a building of the tutorial");
        const auto lock = Object::Instantiate("BuildingLock", building->visual->Self())
                              .RequireComponent<BuildingTutorialLock>();
        // Both fields must be set before Apply, because Locked compares unlockStep and Lock marks
        // the building.
        lock->building = building->visual;
        lock->unlockStep = placed.unlockStep;
        lock->Apply();
    }
}

void BuildingTutorialLock::Lock(bool locked) {
    TutorialLock::Lock(locked);
    // Until PlaceAll has set the building, only the cover changes. The upgrade check goes over all
    // buildings, so it runs just when the locked flag really flips.
    if (building && std::exchange(building->locked, locked) != locked) {
        BuildingManager::instance->CheckIfYouCanUpgradeForAllBuildings();
    }
}

REGISTER_COMPONENT(TutorialLock);
REGISTER_COMPONENT(ButtonTutorialLock);
REGISTER_COMPONENT(BuildingTutorialLock);
REGISTER_COMPONENT(PVETutorialLock);

}  // namespace game
