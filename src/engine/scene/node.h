#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/scene/view.h"

namespace engine {

class Component;

// One object of the scene tree, which owns its children, its components and its view. Game code
// holds an Object instead.
class Node : public Lifetime {
public:
    using Signal = Event<const Value::List&>;

    // Makes the objects and components of a template under `parent`; none is told so until Wake.
    static Node& Build(ViewTree tree, Node& parent, std::string_view address);

    // The parent of the scenes.
    static Node& World();

    Node(std::unique_ptr<View> view, std::string name);
    ~Node() override;

    void Wake();
    void Adopt(std::unique_ptr<Component> component);

    bool IsActiveInHierarchy() const;
    void SetActive(bool active);

    void MoveTo(Node& newParent);
    int Index() const;
    void SetIndex(int index);

    void Doom();
    bool IsDoomed() const;
    void Remove(Component& component);
    static void DestroyDoomed();

    // Null when the template has no such signal.
    Signal* FindSignal(std::string_view signal);

    View& GetView() const { return *view; }

    // Parents before children.
    void CollectComponents(std::vector<Handle<Component>>& list) const;

    std::string name;
    std::string address;  // Of the template that it came with.
    bool activeSelf = true;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

private:
    Node& AddTree(ViewTree& tree, std::string_view templateAddress);
    void ConstructComponents(const ViewTree& tree);
    void SyncComponents() const;
    void Destroy();
    void DestroyOtherTemplates();
    void EndComponents();
    std::unique_ptr<Node> Detach();

    std::unique_ptr<View> view;
    std::map<std::string, Signal, std::less<>> templateSignals;
    bool doomed = false;
};

}  // namespace engine
