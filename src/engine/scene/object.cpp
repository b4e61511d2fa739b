/*
 * Carries out what game code asks of an Object by passing it to the node and view behind the
 * handle. New objects come from a ViewTree that the host or a view supplies, which is built into
 * nodes under a parent and then woken. Searches walk the nodes and have waiting Later templates
 * made when needed. Nearly everything reaches the node through GetNode, which throws on an empty
 * handle, and names that are missing end in ThrowMissing.
 */
#include "engine/scene/object.h"

#include <fmt/core.h>

#include <deque>

#include "engine/platform/host.h"
#include "engine/scene/component.h"
#include "engine/scene/later.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

// A handle whose item was destroyed is empty too, so a parent that has gone also leads to the
// first scene.
Node& ParentOrTop(const Object& parent) {
    return parent ? parent.GetNode() : Scenes::First().GetNode();
}

Object Place(ViewTree tree, Node& parent, std::string_view address) {
    Node& node = Node::Build(std::move(tree), parent, address);
    node.Wake();
    return Object(&node);
}

// Searches level by level, so a direct child named "amount" wins over one inside an earlier
// sibling. Within a level the order of the tree decides, and `root` itself is not considered.
Node* Nearest(Node& root, std::string_view name) {
    for (std::deque<Node*> queue = {&root}; !queue.empty(); queue.pop_front()) {
        for (const auto& child : queue.front()->children) {
            if (child->name == name) {
                return child.get();
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

// Goes depth first and also looks below a match, so nested items of the same name are all found.
void CollectNamed(const Node& root, std::string_view name, std::vector<Object>& found) {
    for (const auto& child : root.children) {
        if (child->name == name) {
            found.emplace_back(child.get());
        }
        CollectNamed(*child, name, found);
    }
}

}  // namespace

Object::Object(Node* node) : node(node) {}

Object Object::Of(View* view) {
    return Object(view ? view->node : nullptr);
}

Object Object::Instantiate(std::string_view address, const Object& parent) {
    Node& holder = ParentOrTop(parent);
    ViewTree tree = Host::Current().MakeTemplate(address, &holder.GetView());
    // Named before Place, so that constructors and OnCreated already see the final name.
    tree.name = fmt::format("{}(Clone)", address);
    return Place(std::move(tree), holder, address);
}

Object Object::Instantiate(std::string_view address, const Object& parent, int index) {
    Node& holder = ParentOrTop(parent);
    Node& node =
        Node::Build(Host::Current().MakeTemplate(address, &holder.GetView()), holder, address);
    // Moved between Build and Wake, so that OnCreated finds the object at its final index. Place
    // would wake it while it is still the last child.
    node.SetIndex(index);
    node.Wake();
    return Object(&node);
}

Object Object::Create(std::string name, const Object& parent) {
    Node& holder = ParentOrTop(parent);
    // Takes the holder's address, so at teardown it counts as part of the holder's template and
    // goes with that view.
    return Place(
        {.view = Host::Current().MakeEmptyView(&holder.GetView()), .name = std::move(name)}, holder,
        holder.address);
}

Object Object::Clone(const Object& parent) const {
    Node& holder = ParentOrTop(parent);
    auto tree = GetNode().GetView().Clone(&holder.GetView());
    if (!tree) {
        throw Error(
            fmt::format("\"{}\" is not the root of a template, so it cannot be cloned", Path()));
    }
    // The copy gets the present name of this object, which SetName may have changed since it was
    // made.
    tree->name = Name();
    return Place(std::move(*tree), holder, GetNode().address);
}

Object Object::Spawn(std::string_view property, const Object& parent) const {
    Node& holder = ParentOrTop(parent);
    auto tree = GetNode().GetView().Spawn(property, &holder.GetView());
    if (!tree) {
        ThrowMissing("inline template", property);
    }
    if (tree->name.empty()) {
        tree->name = property;
    }
    // The address is that of the object whose property was read, not of the parent. Under a parent
    // from another template it is therefore destroyed ahead of that parent's view.
    return Place(std::move(*tree), holder, GetNode().address);
}

void Object::Release() const {
    // Tests the handle itself, because GetNode would throw on an empty one.
    if (node) {
        node->Doom();
    }
}

void Object::ReleaseChildren() const {
    // Doom only marks and queues, so the list of children does not change during the loop.
    for (const auto& child : GetNode().children) {
        child->Doom();
    }
}

bool Object::IsReleased() const {
    return !node || node->IsDoomed();
}

const std::string& Object::Name() const {
    return GetNode().name;
}

void Object::SetName(std::string name) const {
    GetNode().name = std::move(name);
}

// Builds the path from the top down, as in "Main/Hud/amount". It ends at a scene, because Parent
// hides the world node.
std::string Object::Path() const {
    const Object parent = Parent();
    return parent ? parent.Path() + "/" + Name() : Name();
}

void Object::SetActive(bool active) const {
    GetNode().SetActive(active);
}

bool Object::IsActive() const {
    return GetNode().activeSelf;
}

bool Object::IsActiveInHierarchy() const {
    return GetNode().IsActiveInHierarchy();
}

Object Object::Parent() const {
    Node* parent = GetNode().parent;
    // The world node is internal, so a scene appears to have no parent.
    return Object(parent == &Node::World() ? nullptr : parent);
}

void Object::SetParent(const Object& parent) const {
    GetNode().MoveTo(ParentOrTop(parent));
}

int Object::SiblingIndex() const {
    return GetNode().Index();
}

void Object::SetSiblingIndex(int index) const {
    GetNode().SetIndex(index);
}

void Object::SetAsLastSibling() const {
    // One past the last index, which SetIndex clamps: with four children it passes 4 and the
    // object lands at 3.
    SetSiblingIndex(static_cast<int>(GetNode().parent->children.size()));
}

std::vector<Object> Object::Children() const {
    std::vector<Object> children;
    for (const auto& child : GetNode().children) {
        children.emplace_back(child.get());
    }
    return children;
}

int Object::ChildCount() const {
    return static_cast<int>(GetNode().children.size());
}

Object Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        ThrowMissing("child", std::to_string(index));
    }
    return Object(GetNode().children[index].get());
}

// Looks at direct children that exist now; unlike Find, it does not have waiting templates made.
Object Object::Child(std::string_view name) const {
    for (const auto& child : GetNode().children) {
        if (child->name == name) {
            return Object(child.get());
        }
    }
    return {};
}

// A miss may lie in a template that waits to be made.
Object Object::Search(std::string_view path) const {
    Object found = SearchMade(path);
    if (!found) {
        // The search is repeated after each template made and its result kept in `found`, so no
        // more are made than it takes to find the path.
        Later::MakeBelowUntil(&GetNode(), path, [&] { return bool(found = SearchMade(path)); });
    }
    return found;
}

// "row/amount" splits at 3: the nearest "row" is found, then "amount" is searched below it. Only
// that one "row" is tried, even if another holds an "amount". The rest goes through Search, not
// SearchMade, so templates waiting below "row" are made before those elsewhere.
Object Object::SearchMade(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const Object first(Nearest(GetNode(), path.substr(0, slash)));
    return first && slash != path.npos ? first.Search(path.substr(slash + 1)) : first;
}

Object Object::Require(std::string_view path) const {
    const Object found = Search(path);
    if (!found) {
        ThrowMissing("item", path);
    }
    return found;
}

std::vector<Object> Object::RequireAll(std::string_view name) const {
    // Any waiting template could hold another match, so all below are made first, even when some
    // items are already there.
    Later::MakeAllBelow(&GetNode(), name);
    std::vector<Object> found;
    CollectNamed(GetNode(), name, found);
    if (found.empty()) {
        ThrowMissing("item", name);
    }
    return found;
}

// Down and Up both begin with the object's own components. Down has every waiting template below
// made first, even if the object itself would have provided the match.
std::vector<Component*> Object::Components(Reach reach) const {
    std::vector<Component*> found;
    if (reach == Reach::Down) {
        Later::MakeAllBelow(&GetNode(), "a component");
        std::vector<Handle<Component>> handles;
        GetNode().CollectComponents(handles);
        for (const auto& handle : handles) {
            found.push_back(handle.Get());
        }
        return found;
    }
    // For Self, `at` turns null after one round; for Up, the walk runs on through the ancestors.
    for (Node* at = &GetNode(); at; at = reach == Reach::Up ? at->parent : nullptr) {
        for (const auto& component : at->components) {
            found.push_back(component.get());
        }
    }
    return found;
}

void Object::Adopt(Component* component) const {
    // Owned before GetNode is called, so the component is deleted if that throws.
    std::unique_ptr<Component> owned(component);
    GetNode().Adopt(std::move(owned));
}

void Object::Set(std::string_view property, const Value& value) const {
    // The view refuses both an unknown property and a value that does not fit, so the error is
    // worded to cover the two.
    if (!GetNode().GetView().Set(property, value)) {
        ThrowMissing("property that takes this value as", property);
    }
}

Value Object::GetValue(std::string_view property) const {
    auto value = GetNode().GetView().Get(property);
    if (!value) {
        ThrowMissing("property", property);
    }
    return std::move(*value);
}

bool Object::Has(std::string_view property) const {
    return GetNode().GetView().Get(property).has_value();
}

Value Object::Call(std::string_view function, const Value::List& arguments) const {
    auto result = GetNode().GetView().Call(function, arguments);
    if (!result) {
        ThrowMissing("function", function);
    }
    return std::move(*result);
}

// The event lives in the node, so the reference must not be used once the object is destroyed.
Event<const Value::List&>& Object::Signal(std::string_view signal) const {
    Node::Signal* event = GetNode().FindSignal(signal);
    if (!event) {
        ThrowMissing("signal", signal);
    }
    return *event;
}

Vec2 Object::Position() const {
    return {Get<float>("x"), Get<float>("y")};
}

void Object::SetPosition(Vec2 position) const {
    Set("x", position.x);
    Set("y", position.y);
}

Vec2 Object::Size() const {
    return {Get<float>("width"), Get<float>("height")};
}

void Object::SetSize(Vec2 size) const {
    Set("width", size.x);
    Set("height", size.y);
}

void Object::SetScale(float scale) const {
    Set("scale", scale);
}

void Object::SetRotation(float degreesClockwise) const {
    Set("rotation", degreesClockwise);
}

void Object::SetAlpha(float alpha) const {
    Set("opacity", alpha);
}

Rect Object::ScreenRect() const {
    return GetNode().GetView().ScreenRect();
}

void Object::SetScreenCenter(Vec2 point) const {
    // Position is the top-left corner, so half the size is taken off: a point that converts to
    // (100, 60) puts a 40 by 20 item at (80, 50).
    SetPosition(GetNode().GetView().FromScreen(point) - Size() / 2);
}

void Object::LayOutNow() const {
    GetNode().GetView().LayOutNow();
}

Node& Object::GetNode() const {
    if (!node) {
        throw Error("an empty or destroyed object was used");
    }
    return *node;
}

// Gives, for example: template Hud: "Main/Hud" has no item "row". On an empty object, GetNode or
// Path throws its own error instead.
void Object::ThrowMissing(std::string_view kind, std::string_view name) const {
    throw Error(
        fmt::format("template {}: \"{}\" has no {} \"{}\"", GetNode().address, Path(), kind, name));
}

void Object::ThrowMissingComponent(std::string_view signature) const {
    ThrowMissing("component", TypeNameIn(signature));
}

}  // namespace engine
