/*
 * Runs the bar of city managers: it gathers the posts, links them to their cities, hands them
 * their saved data and ticks them once a second after loading. Posts are addressed by position, so
 * their order in the layout is the order of the cities. The bar shows itself when at least one
 * post is unlocked and no building is selected.
 */
#include "game/city/managers/city_man_script.h"

#include <algorithm>

#include "game/city/buildings/building_manager.h"
#include "game/city/managers/city_script.h"
#include "game/city/map/city_buildings_script.h"
#include "game/city/map/map_position.h"
#include "game/cloud/load/load_manager.h"
#include "game/core/audio/audio_controller.h"

namespace game {

void CityManScript::OnCreated() {
    posts = Self().GetComponentsInChildren<CityScript>();
    LoadManager::instance->OnGameLoaded.Add(this, [this] { Init(); });
    for (const char* name : {"crownButton", "foldButton"}) {
        Find<Button>(name).OnClick(this, [this] {
            AudioController::PlaySound(Sound::OnOff);
            // Both buttons flip the same property, so either can open or fold the bar.
            Self().Set("barExpanded", !Property<bool>("barExpanded"));
        });
    }
}

void CityManScript::Init() {
    // Cities are unlocked before the posts are swept, and ticking starts after both.
    BuildingManager::instance->UnlockCityManagers();
    for (const auto& post : posts) {
        post->Sweep();
    }
    Repeat(1, 1, [this] { UpdateTimer(); });
}

void CityManScript::BindCity(Handle<CityBuildingsScript> city) {
    // A city whose slot lies past the last post is left unbound.
    if (const int slot = CitySlot(city->cityIndex); slot < std::ssize(posts)) {
        posts[slot]->cityBuildingsScript = city;
    }
}

void CityManScript::LoadData(const services::Snapshot& snapshot) {
    for (const auto& post : posts) {
        // Saved data is keyed by workplace id, not by position in the bar.
        post->LoadData(snapshot.Child(post->workplaceId));
    }
}

void CityManScript::UnlockCity(int cityIdx) {
    // The post must be active before SetShown looks for an active one, or the first unlocked city
    // would leave the bar hidden. An index without a post throws.
    posts.at(cityIdx)->SetActive(true);
    SetShown(!BuildingManager::instance->getSelectedBuilding());
    OnGoonAssignedOrRemoved.Raise();
}

bool CityManScript::IsUnlocked(int cityIdx) const {
    return posts.at(cityIdx)->IsActive();
}

void CityManScript::SetShown(bool shown) const {
    SetActive(shown && std::ranges::any_of(posts, &CityScript::IsActive));
}

// The crown shows the countdown of the first post that has a manager.
void CityManScript::UpdateTimer() {
    for (const auto& post : posts) {
        post->UpdateTimer();
    }
    const auto first =
        std::ranges::find_if(posts, [](const auto& post) { return bool(post->assignedGoon); });
    // Without a manager anywhere the crown is empty.
    Self().Set("crownFill", first == posts.end() ? 0 : (*first)->Progress());
}

REGISTER_COMPONENT(CityManScript);

}  // namespace game
