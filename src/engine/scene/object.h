#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/scene/value.h"

namespace engine {

class Component;
class Node;

// A named item of a scene or template. This is a handle: cheap to copy, and empty once the item is
// destroyed. Using an empty one throws an Error.
class Object {
public:
    Object() = default;
    explicit Object(Node* node);
    static Object Of(View* view);

    // Makes the template `address` (the name of a QML file under assets/ui/) as the last child of
    // `parent`, or at the top of the first scene, and names it address + "(Clone)".
    static Object Instantiate(std::string_view address, const Object& parent = {});

    // The same, but named as its root names itself and placed at `index` among the parent's
    // children, as if the parent's own template had held it there.
    static Object Instantiate(std::string_view address, const Object& parent, int index);

    // An item without a look, to hold children or components.
    static Object Create(std::string name, const Object& parent = {});

    // A fresh copy of the template that this is the root of.
    Object Clone(const Object& parent) const;

    // Makes the inline template that a property holds: `property Component row: Item {}`.
    Object Spawn(std::string_view property, const Object& parent) const;

    // It goes at the end of the frame, and takes no more input until then. Fine on an empty one.
    void Release() const;
    void ReleaseChildren() const;
    bool IsReleased() const;

    explicit operator bool() const { return static_cast<bool>(node); }
    bool operator==(const Object&) const = default;

    const std::string& Name() const;
    void SetName(std::string name) const;
    std::string Path() const;

    // Components hear of a change at once, also when it comes through an ancestor.
    void SetActive(bool active) const;
    bool IsActive() const;
    bool IsActiveInHierarchy() const;

    Object Parent() const;
    void SetParent(const Object& parent) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index) const;
    void SetAsLastSibling() const;

    // Direct children, released ones included until they go. Child(name) is empty without one.
    std::vector<Object> Children() const;
    int ChildCount() const;
    Object Child(int index) const;
    Object Child(std::string_view name) const;

    // The nearest descendant of that name, active or not; "row/amount" looks for one below the
    // other. T is Object or a widget. Find throws where TryFind gives an empty one.
    template <class T = Object>
    T Find(std::string_view path) const {
        return T(Require(path));
    }
    template <class T = Object>
    T TryFind(std::string_view path) const {
        return T(Search(path));
    }

    // Every descendant of that name, in the template's order; at least one.
    template <class T = Object>
    std::vector<T> FindAll(std::string_view name) const {
        const std::vector<Object> found = RequireAll(name);
        return std::vector<T>(found.begin(), found.end());
    }

    // Components by type, on inactive objects too. Only RequireComponent throws without one.
    template <class T>
    Handle<T> GetComponent() const {
        return FirstOf<T>(Components(Reach::Self));
    }
    template <class T>
    Handle<T> RequireComponent() const {
        const Handle<T> component = GetComponent<T>();
        if (!component) {
            ThrowMissingComponent(__PRETTY_FUNCTION__);
        }
        return component;
    }
    template <class T>
    Handle<T> GetComponentInChildren() const {
        return FirstOf<T>(Components(Reach::Down));
    }
    template <class T>
    Handle<T> GetComponentInParent() const {
        return FirstOf<T>(Components(Reach::Up));
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren() const {
        std::vector<Handle<T>> found;
        for (Component* component : Components(Reach::Down)) {
            if (T* match = dynamic_cast<T*>(component)) {
                found.emplace_back(match);
            }
        }
        return found;
    }

    template <class T, class... Args>
    Handle<T> AddComponent(Args&&... args) const {
        T* component = new T(*this, std::forward<Args>(args)...);
        Adopt(component);
        return component;
    }

    // The item's QML properties, functions and signals. A name that it lacks throws an Error.
    void Set(std::string_view property, const Value& value) const;
    template <class T>
    T Get(std::string_view property) const {
        return GetValue(property).As<T>();
    }
    bool Has(std::string_view property) const;
    Value Call(std::string_view function, const Value::List& arguments = {}) const;
    Event<const Value::List&>& Signal(std::string_view signal) const;

    // In design units, y down. Position is the top-left corner within the parent item; an anchored
    // item does not move.
    Vec2 Position() const;
    void SetPosition(Vec2 position) const;
    Vec2 Size() const;
    void SetSize(Vec2 size) const;
    void SetScale(float scale) const;
    void SetRotation(float degreesClockwise) const;
    void SetAlpha(float alpha) const;

    Rect ScreenRect() const;
    void SetScreenCenter(Vec2 point) const;

    // Rows and columns settle before the next picture; this is for reading their sizes sooner.
    void LayOutNow() const;

    Node& GetNode() const;

private:
    enum class Reach { Self, Down, Up };

    template <class T>
    static Handle<T> FirstOf(const std::vector<Component*>& components) {
        for (Component* component : components) {
            if (T* match = dynamic_cast<T*>(component)) {
                return match;
            }
        }
        return {};
    }

    std::vector<Component*> Components(Reach reach) const;
    void Adopt(Component* component) const;
    Object Search(std::string_view path) const;
    Object SearchMade(std::string_view path) const;
    Object Require(std::string_view path) const;
    std::vector<Object> RequireAll(std::string_view name) const;
    Value GetValue(std::string_view property) const;

    [[noreturn]] void ThrowMissing(std::string_view kind, std::string_view name) const;
    [[noreturn]] void ThrowMissingComponent(std::string_view signature) const;

    Handle<Node> node;
};

}  // namespace engine
