/*
 * Builds, changes and tears down the tree of nodes behind the scenes. Build makes all nodes of a
 * template first and its components second; Wake then creates the components and syncs them with
 * their active state. Removal takes two steps: Doom marks a node and queues it, and DestroyDoomed
 * later retires its components and deletes the subtree. Changes to activity or parent end in
 * SyncComponents, which walks a copied list of handles because callbacks may alter the tree.
 */
#include "engine/scene/node.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/component.h"

namespace engine {
namespace {

// Handles, not pointers: a queued node may be destroyed along with an ancestor before its own
// turn.
std::vector<Handle<Node>> doomedNodes;

}  // namespace

Node::Node(std::unique_ptr<View> shownBy, std::string name)
    : name(std::move(name)), view(std::move(shownBy)) {
    if (view) {
        view->node = this;
    }
}

Node::~Node() {
    // Set first, so that a Doom call made during the teardown does not queue this node and its
    // signals are no longer passed on.
    doomed = true;
    EndComponents();
    EndLifetime();
    components.clear();

    // The view takes those below it along in one go, so no binding sees half a template. Those of
    // another template go first, or the end of this view would leave their bindings without a
    // parent.
    DestroyOtherTemplates();
    view.reset();
    children.clear();
}

// Goes down only through nodes of the same address. A "Row" inside a "Menu" is erased with all
// below it, and its own destructor does the same for what it holds.
void Node::DestroyOtherTemplates() {
    std::erase_if(children, [this](const std::unique_ptr<Node>& child) {
        if (child->address != address) {
            return true;
        }
        child->DestroyOtherTemplates();
        return false;
    });
}

// It has no view and no parent, so what goes through either, such as SetActive or Index, must not
// be called on it.
Node& Node::World() {
    // Never destroyed: the host empties it while the renderer still exists.
    static Node* world = new Node(nullptr, "");
    return *world;
}

Node& Node::Build(ViewTree tree, Node& parent, std::string_view address) {
    Node& root = parent.AddTree(tree, address);
    try {
        root.ConstructComponents(tree);
    } catch (...) {
        // Dropping the returned owner destroys the half-built tree, so a throwing constructor
        // leaves nothing under `parent`.
        root.Detach();
        throw;
    }
    return root;
}

// Moves only the views out of `tree`; the scripts and the shape of the children stay behind for
// ConstructComponents.
Node& Node::AddTree(ViewTree& tree, std::string_view templateAddress) {
    Node& node = *children.emplace_back(std::make_unique<Node>(std::move(tree.view), tree.name));
    node.parent = this;
    node.address = templateAddress;
    node.activeSelf = tree.visible;
    for (ViewTree& child : tree.children) {
        node.AddTree(child, templateAddress);
    }
    return node;
}

// Children first, so that a component's constructor finds the components below it.
void Node::ConstructComponents(const ViewTree& tree) {
    for (std::size_t i = 0; i < tree.children.size(); ++i) {
        // Pairs nodes with tree entries by index, so a constructor run in this loop must not add,
        // remove or reorder children of this node.
        children[i]->ConstructComponents(tree.children[i]);
    }
    for (const std::string& script : tree.scripts) {
        components.push_back(ComponentRegistry::Make(script, Object(this)));
    }
}

void Node::Wake() {
    std::vector<Handle<Component>> list;
    CollectComponents(list);
    // Every component is created before the first is synced, so none is switched on while another
    // still awaits its Create.
    for (const auto& component : list) {
        component->Create();
    }
    SyncComponents();
}

void Node::Adopt(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.Create();
    added.Sync();
}

bool Node::IsActiveInHierarchy() const {
    return activeSelf && (!parent || parent->IsActiveInHierarchy());
}

void Node::SetActive(bool active) {
    if (activeSelf == active) {
        return;
    }
    activeSelf = active;
    view->Set("visible", active);
    SyncComponents();
}

// A callback may switch objects again; each component is judged when its turn comes.
void Node::SyncComponents() const {
    std::vector<Handle<Component>> list;
    CollectComponents(list);
    for (const auto& component : list) {
        component->Sync();
    }
}

void Node::MoveTo(Node& newParent) {
    // Checked before anything changes. A node moved below itself would be owned by its own subtree
    // and cut off from the world.
    for (const Node* ancestor = &newParent; ancestor; ancestor = ancestor->parent) {
        if (ancestor == this) {
            throw Error(fmt::format("\"{}\" cannot be moved into itself", name));
        }
    }
    auto self = Detach();
    newParent.children.push_back(std::move(self));
    parent = &newParent;
    view->AttachTo(newParent.view.get());
    SyncComponents();
}

int Node::Index() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

// `index` counts as after the move: in A B C D, moving A to 2 gives B C A D, and its view is
// stacked before D's. An only child returns early, so `index - 1` below is at least 0.
void Node::SetIndex(int index) {
    auto& siblings = parent->children;
    const int last = static_cast<int>(siblings.size()) - 1;
    index = std::clamp(index, 0, last);
    if (index == Index()) {
        return;
    }
    auto self = Detach();
    siblings.insert(siblings.begin() + index, std::move(self));
    if (index < last) {
        view->StackBefore(*siblings[index + 1]->view);
    } else {
        view->StackAfter(*siblings[index - 1]->view);
    }
}

// The caller becomes the owner, and dropping the result destroys the node. `parent` keeps its old
// value until someone sets it.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + Index();
    auto self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void Node::Doom() {
    if (!std::exchange(doomed, true)) {
        doomedNodes.emplace_back(this);
    }
}

bool Node::IsDoomed() const {
    return doomed || (parent && parent->IsDoomed());
}

// Retires while the component is still listed and its handles still work; the erase then deletes
// it, so the reference is dead on return.
void Node::Remove(Component& component) {
    component.Retire();
    component.EndLifetime();
    std::erase_if(components, [&component](const auto& own) { return own.get() == &component; });
}

void Node::DestroyDoomed() {
    // Destroying one thing may doom another.
    while (!doomedNodes.empty()) {
        // Takes the whole batch out first, so that nodes doomed meanwhile go into a fresh list for
        // the next round.
        for (const auto& node : std::exchange(doomedNodes, {})) {
            if (node) {
                node->Destroy();
            }
        }
    }
}

// All of the subtree hears of its end while all of it still exists.
void Node::Destroy() {
    std::vector<Handle<Component>> list;
    CollectComponents(list);
    for (const auto& component : list) {
        component->Retire();
    }
    EndComponents();
    // Deletes this node, so nothing may follow it.
    Detach();
}

// Runs again from the destructor after Destroy, so EndLifetime is called more than once on the
// same component. Counting by index stays valid if a vector grows on the way.
void Node::EndComponents() {
    for (std::size_t i = 0; i < components.size(); ++i) {
        components[i]->EndLifetime();
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->EndComponents();
    }
}

Node::Signal* Node::FindSignal(std::string_view signal) {
    if (const auto known = templateSignals.find(signal); known != templateSignals.end()) {
        return &known->second;
    }
    // The entry must exist before Connect, since the callback keeps a reference to it. A map does
    // not move its entries, so that reference and the returned pointer outlast later additions.
    const auto added = templateSignals.try_emplace(std::string(signal)).first;
    Signal& event = added->second;

    // A popup that has been released takes no second tap.
    const bool connected = view->Connect(signal, [this, &event](const Value::List& arguments) {
        if (!IsDoomed()) {
            event.Raise(arguments);
        }
    });
    if (!connected) {
        templateSignals.erase(added);
        return nullptr;
    }
    return &event;
}

void Node::CollectComponents(std::vector<Handle<Component>>& list) const {
    for (const auto& component : components) {
        list.emplace_back(component.get());
    }
    for (const auto& child : children) {
        child->CollectComponents(list);
    }
}

}  // namespace engine
