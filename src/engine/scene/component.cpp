/*
 * Keeps the life of components and calls them in each frame. Create, Sync and Retire move a
 * component through its stages and tell it when it is created, enabled, disabled or destroyed.
 * ComponentLoop works on shared lists of handles: Start moves waiting components into
 * startedComponents, and the fixed step and frame callbacks run over that list alone. Remove only
 * queues, and RemoveRetired carries it out late in the frame. Each change of stage must keep
 * awaitingStart exact, because Start does nothing when it is zero.
 */
#include "engine/scene/component.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <map>

#include "engine/scene/node.h"
#include "engine/tasks/waits.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// In the order of their creation, which is the order of their frames.
std::vector<Handle<Component>> livingComponents;
// Those of them that have started, by the number of their creation: only these get frames, and
// most of the others are in menus that have never been shown.
using Started = std::pair<std::uint64_t, Handle<Component>>;
// Kept sorted by creation number, whatever order they start in.
std::vector<Started> startedComponents;
std::uint64_t componentsCreated = 0;
std::vector<Handle<Component>> removedComponents;
// Enabled and yet to start. Most frames start none, and then Start need not walk them all.
std::size_t awaitingStart = 0;

// Built on first use, so that registering a component works even during static initialisation.
auto& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

Component::Component(Object object) : ownObject(std::move(object)) {}

Component::~Component() {
    if (AwaitsStart()) {
        --awaitingStart;
    }
}

void Component::SetEnabled(bool on) {
    enabledSelf = on;
    Sync();
}

void Component::Remove() {
    removedComponents.emplace_back(this);
}

Task<> Component::Run(Task<> routine) {
    if (!IsActiveInHierarchy()) {
        routine.Cancel();
    }
    std::erase_if(ownRoutines, [](const Task<>& older) { return older.IsDone(); });
    ownRoutines.push_back(routine);
    return routine;
}

void Component::StopRoutines() {
    // The list is emptied first, so a routine that is added during a Cancel does not disturb the
    // loop.
    for (const Task<>& routine : std::exchange(ownRoutines, {})) {
        routine.Cancel();
    }
}

Task<> Component::Repeat(float delay, float interval, std::function<void()> action) {
    // Counting from the due time keeps the overshoot of each frame from adding up.
    for (double due = Time::Now() + delay;; due += interval) {
        // With an interval of 1, a turn due at 1 that runs at 1.03 waits 0.97 for the next. When
        // already late, it runs once a frame until it has caught up.
        const Task<> turn =
            due > Time::Now() ? Seconds(static_cast<float>(due - Time::Now())) : NextFrame();
        co_await turn;
        RunGuarded(action);
    }
}

void Component::Create() {
    if (lifeStage != Stage::Constructed) {
        return;
    }
    lifeStage = Stage::Created;
    creation = ++componentsCreated;
    livingComponents.emplace_back(this);
    RunGuarded([this] { OnCreated(); });
}

void Component::Sync() {
    if (lifeStage == Stage::Constructed) {
        return;
    }
    const bool active = lifeStage != Stage::Retired && IsActiveInHierarchy();
    // Inactivity in the hierarchy or retirement stops routines; SetEnabled(false) alone lets them
    // run on.
    if (!active) {
        StopRoutines();
    }
    if (toldEnabled == (active && enabledSelf)) {
        return;
    }
    // Updated before the callback, so that a callback which calls SetEnabled compares against the
    // new state.
    toldEnabled = !toldEnabled;
    if (lifeStage == Stage::Created) {
        toldEnabled ? ++awaitingStart : --awaitingStart;
    }
    RunGuarded([this] { toldEnabled ? OnEnabled() : OnDisabled(); });
}

void Component::Retire() {
    if (AwaitsStart()) {
        --awaitingStart;
    }
    // The stage changes before Sync, which therefore sends OnDisabled to a component that was told
    // it is enabled, and leaves awaitingStart alone.
    const Stage before = std::exchange(lifeStage, Stage::Retired);
    if (before == Stage::Constructed || before == Stage::Retired) {
        return;
    }
    Sync();
    RunGuarded([this] { OnDestroyed(); });
}

// These loops go by index, because a callback may create more components.
void ComponentLoop::Start() {
    for (std::size_t i = 0; awaitingStart > 0 && i < livingComponents.size(); ++i) {
        Component* component = livingComponents[i].Get();
        if (component && component->AwaitsStart()) {
            component->lifeStage = Component::Stage::Started;
            --awaitingStart;
            // A component created third but started after the fifth still goes in front of it.
            const auto later = std::ranges::upper_bound(startedComponents, component->creation, {},
                                                        &Started::first);
            startedComponents.emplace(later, component->creation, component);
            RunGuarded([component] { component->OnStart(); });
        }
    }
}

void ComponentLoop::ForEachStarted(void (Component::*callback)()) {
    for (std::size_t i = 0; i < startedComponents.size(); ++i) {
        Component* component = startedComponents[i].second.Get();
        if (component && component->toldEnabled &&
            component->lifeStage == Component::Stage::Started) {
            RunGuarded([component, callback] { (component->*callback)(); });
        }
    }
}

void ComponentLoop::FixedStep() {
    ForEachStarted(&Component::OnFixedStep);
}

void ComponentLoop::Frame() {
    ForEachStarted(&Component::OnFrame);
}

void ComponentLoop::RemoveRetired() {
    // Swapped out first, so a Remove called during this loop waits for the next frame. A handle is
    // empty when its component is already gone.
    for (const auto& component : std::exchange(removedComponents, {})) {
        if (component) {
            component->Self().GetNode().Remove(*component);
        }
    }
    std::erase_if(livingComponents, [](const auto& component) { return !component; });
    std::erase_if(startedComponents, [](const auto& started) { return !started.second; });
}

bool ComponentRegistry::Add(std::string_view name, Factory factory) {
    // False when the name is taken; the first factory then stays.
    return Factories().emplace(name, factory).second;
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name, const Object& object) {
    const auto factory = Factories().find(name);
    if (factory == Factories().end()) {
        throw Error(fmt::format("template {}: \"{}\" names the unknown component \"{}\"",
                                object.GetNode().address, object.Path(), name));
    }
    return factory->second(object);
}

}  // namespace engine
