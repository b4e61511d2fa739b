#include "engine/scene/later.h"

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// In the order they were made, which for one template is the order it lists them in.
std::vector<Handle<Later>>& Waiting() {
    static std::vector<Handle<Later>> waiting;
    return waiting;
}

bool IsBelow(const Node& node, const Node* root) {
    for (const Node* at = node.parent; at; at = at->parent) {
        if (at == root) {
            return true;
        }
    }
    return false;
}

// A count rather than a flag, so that scopes can nest: when the inner of two ends, 1 is left and
// searches still make nothing.
int onlyMade = 0;

Handle<Later> FirstBelow(const Node* root) {
    if (Waiting().empty() || onlyMade > 0) {
        return {};
    }
    std::erase_if(Waiting(), [](const Handle<Later>& later) { return !later; });
    for (const Handle<Later>& later : Waiting()) {
        if (!root || IsBelow(later->Self().GetNode(), root)) {
            return later;
        }
    }
    return {};
}

}  // namespace

// `object` is copied, not moved, because the second argument reads it too and the order of
// evaluation is not fixed.
Later::Later(Object object) : Later(object, object.Get<std::string>("address")) {}

Later::Later(Object object, std::string address)
    : Component(std::move(object)), address(std::move(address)) {
    // The parameter of the same name hides the member and has been moved from, hence `this->`.
    if (this->address.empty()) {
        return;
    }
    Waiting().emplace_back(this);
    SetEmptyHandleHook(&Later::MakeForHandle);
}

Later::OnlyMade::OnlyMade() {
    ++onlyMade;
}

Later::OnlyMade::~OnlyMade() {
    --onlyMade;
}

Object Later::Place(std::string address, const Object& parent) {
    const Object stand = Object::Create("Later", parent);
    stand.SetActive(false);
    stand.AddComponent<Later>(std::move(address));
    return stand;
}

bool Later::AnyWaiting() {
    return static_cast<bool>(FirstBelow(nullptr));
}

bool Later::MakeNext(const Object& root) {
    const Handle<Later> next = FirstBelow(&root.GetNode());
    if (next) {
        next->Make();
    }
    return static_cast<bool>(next);
}

bool Later::MakeBelowUntil(const Node* node, std::string_view what,
                           const std::function<bool()>& found) {
    bool any = false;
    while (const Handle<Later> next = FirstBelow(node)) {
        next->MakeAtOnce(what, node);
        any = true;
        if (found()) {
            break;
        }
    }
    return any;
}

bool Later::MakeAllBelow(const Node* node, std::string_view what) {
    return MakeBelowUntil(node, what, [] { return false; });
}

void Later::MakeAtOnce(std::string_view what, const Node* below) {
    Log::Info("{} is made at once: {} was looked for below {}", address, what,
              below ? below->name : "everything");
    Make();
}

bool Later::MakeForHandle(std::string_view signature, IsFilled filled, const void* handle) {
    MakeBelowUntil(nullptr, TypeNameIn(signature), [filled, handle] { return filled(handle); });
    return filled(handle);
}

// Off the list first, so that a search made while it is being built does not make it again.
void Later::Make() {
    std::erase(Waiting(), Handle<Later>(this));
    const Object stand = Self();
    const Object made = Object::Instantiate(address, stand.Parent(), stand.SiblingIndex());
    Release();
    onMade.Raise(made);
}

void Later::OnDestroyed() {
    std::erase(Waiting(), Handle<Later>(this));
}

REGISTER_COMPONENT(Later);

}  // namespace engine
