#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tasks/task.h"

namespace engine {

// The decisions behind an object. A template names it with `Script.name`, and its .cpp says
// REGISTER_COMPONENT(Name). Its constructor only finds parts; anything else belongs in OnCreated.
// Its listeners, timers and member coroutines end with it.
class Component : public Lifetime {
public:
    explicit Component(Object object);
    ~Component() override;

    // The object that it sits on, plain or as a widget.
    template <class T = Object>
    T Self() const {
        return T(ownObject);
    }

    void SetActive(bool active) const { ownObject.SetActive(active); }
    bool IsActive() const { return ownObject.IsActive(); }
    bool IsActiveInHierarchy() const { return ownObject.IsActiveInHierarchy(); }

    // A disabled component gets no frames, though its object stays active.
    void SetEnabled(bool on);
    bool IsEnabled() const { return enabledSelf; }

    // At the end of the frame: the whole object, or this component alone.
    void Release() const { ownObject.Release(); }
    void Remove();

    // Makes a task a routine, which also stops when the object is deactivated.
    Task<> Run(Task<> routine);
    void StopRoutines();

    // Calls `action` after `delay` and then every `interval` seconds of game time, also while the
    // object is hidden, until the returned task is cancelled.
    Task<> Repeat(float delay, float interval, std::function<void()> action);

protected:
    // Once, also on an inactive object, when all components of its template exist.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    // Once, before its first frame.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

    // Parts of the template, as Object::Find and Object::FindAll look for them.
    template <class T = Object>
    T Find(std::string_view path) const {
        return ownObject.Find<T>(path);
    }
    template <class T = Object>
    std::vector<T> FindAll(std::string_view name) const {
        return ownObject.FindAll<T>(name);
    }
    template <class T>
    Handle<T> FindComponent(std::string_view path) const {
        return Find(path).template RequireComponent<T>();
    }

    // A value that the template sets on the object: `property int price: 50`.
    template <class T>
    T Property(std::string_view name) const {
        return ownObject.Get<T>(name);
    }

private:
    friend class Node;
    friend class ComponentLoop;

    enum class Stage { Constructed, Created, Started, Retired };

    void Create();
    void Sync();
    void Retire();
    bool AwaitsStart() const { return toldEnabled && lifeStage == Stage::Created; }

    Object ownObject;
    std::vector<Task<>> ownRoutines;
    Stage lifeStage = Stage::Constructed;
    std::uint64_t creation = 0;  // The how-manieth component created this is, from 1.
    bool enabledSelf = true;
    bool toldEnabled = false;
};

// Hands the frame to every component that is enabled.
class ComponentLoop {
public:
    static void Start();
    static void FixedStep();
    static void Frame();
    static void RemoveRetired();

private:
    static void ForEachStarted(void (Component::*callback)());
};

// The components that templates can name.
class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)(Object);

    // A class with a `static inline Handle<T> instance` is published there as soon as it is made,
    // before any OnCreated of its template runs.
    template <class T>
    static bool Add(std::string_view name) {
        return Add(name, [](Object object) -> std::unique_ptr<Component> {
            auto component = std::make_unique<T>(std::move(object));
            if constexpr (requires { T::instance = component.get(); }) {
                T::instance = component.get();
            }
            return component;
        });
    }

    static std::unique_ptr<Component> Make(std::string_view name, const Object& object);

private:
    static bool Add(std::string_view name, Factory factory);
};

}  // namespace engine

#define REGISTER_COMPONENT(Class)                              \
    [[maybe_unused]] static const bool IS_REGISTERED_##Class = \
        engine::ComponentRegistry::Add<Class>(#Class)
