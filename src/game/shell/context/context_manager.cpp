/*
 * Tracks which full-screen menus are open and switches between sets of them. A menu's updater adds
 * its object to a shared list when enabled and removes it when disabled, and that list decides
 * whether the city is drawn. A second shared container finds menus by name. ChangeContext only
 * switches objects on and off, and relies on the updaters' hooks to keep the list right.
 */
#include "game/shell/context/context_manager.h"

#include "engine/base/fresh_start.h"
#include "engine/scene/later.h"
#include "game/city/camera/camera_script.h"
#include "game/shell/scene_names.h"

namespace game {

REGISTER_COMPONENT(ContextUpdater);
REGISTER_COMPONENT(ContextManager);

namespace {

constexpr std::string_view CITY = "City";

std::map<std::string, Object> allContextUpdaters;
// In order of opening, the latest last.
std::vector<Object> currentContext;

// Both containers outlive any one scene, so a fresh start has to empty them.
const FreshStart freshStart([] {
    allContextUpdaters.clear();
    currentContext.clear();
});

bool IsNamedIn(const Object& menu, const std::vector<std::string>& names) {
    return std::ranges::find(names, menu.Name()) != names.end();
}

// The town is the dearest thing to draw, so it rests while a menu hides all of it.
void CullCity() {
    if (CameraScript::instance) {
        CameraScript::instance->SetCityVisible(std::ranges::none_of(
            currentContext, [](const Object& menu) { return menu && menu.Has("fillsScreen"); }));
    }
}

void AddContextUpdaters(const Object& root) {
    const Later::OnlyMade onlyMade;
    for (const auto& updater : root.GetComponentsInChildren<ContextUpdater>()) {
        const Object menu = updater->Self();
        // The name is the key, and emplace leaves the first entry in place when a second menu
        // brings the same one.
        if (!allContextUpdaters.emplace(menu.Name(), menu).second) {
            throw Error(fmt::format("two menus are named \"{}\"", menu.Name()));
        }
    }
}

}  // namespace

void ContextUpdater::OnEnabled() {
    // The list changes before CullCity, which reads it.
    currentContext.push_back(Self());
    CullCity();
}

// A menu that is hidden with an ancestor stays closed when that ancestor comes back.
void ContextUpdater::OnDisabled() {
    std::erase(currentContext, Self());
    CullCity();
    SetActive(false);
}

// The scene's menus, and those that it makes later.
void ContextManager::OnCreated() {
    allContextUpdaters.clear();
    AddContextUpdaters(SceneOf(Self()));
    Later::onMade.Add(this, [](const Object& made) { AddContextUpdaters(made); });
}

bool ContextManager::IsInContext(const std::vector<std::string>& contextNames) {
    if (!contextNames.empty() && contextNames.front() == CITY) {
        // {"City"} is true only with no menu open, and "City" followed by another name is always
        // false.
        return contextNames.size() == 1 && currentContext.empty();
    }
    return std::ranges::any_of(currentContext,
                               [&](const Object& menu) { return IsNamedIn(menu, contextNames); });
}

void ContextManager::ChangeContext(const std::vector<std::string>& contextToEnable) {
    // A copy is needed, because each SetActive(false) leads to OnDisabled, which erases from
    // currentContext during the loop. If A was opened and then B, B closes first.
    const std::vector lastOpenedFirst(currentContext.rbegin(), currentContext.rend());
    for (const Object& menu : lastOpenedFirst) {
        if (!IsNamedIn(menu, contextToEnable)) {
            menu.SetActive(false);
        }
    }
    for (const std::string& name : contextToEnable) {
        auto menu = allContextUpdaters.find(name);
        // A name that is not registered may belong to a menu still to be made. Making it runs the
        // handler that registers it, so a second lookup can succeed.
        if (menu == allContextUpdaters.end() && Later::MakeAllBelow(nullptr, name)) {
            menu = allContextUpdaters.find(name);
        }
        if (menu == allContextUpdaters.end()) {
            throw Error(fmt::format("no menu is named \"{}\"", name));
        }
        menu->second.SetActive(true);
    }
}

}  // namespace game
