#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/value.h"

namespace engine {

class Node;
class View;

// A freshly made template: its named items, as the tree that they form.
struct ViewTree {
    std::unique_ptr<View> view;
    std::string name;
    std::vector<std::string> scripts;
    bool visible = true;
    std::vector<ViewTree> children;
};

// The renderer's side of one object. Whatever it does not have, it answers with false or nothing.
class View {
public:
    using SignalHandler = std::function<void(const Value::List&)>;

    virtual ~View() = default;

    virtual std::optional<Value> Get(std::string_view property) = 0;
    virtual bool Set(std::string_view property, const Value& value) = 0;
    virtual std::optional<Value> Call(std::string_view function, const Value::List& arguments) = 0;
    virtual bool Connect(std::string_view signal, SignalHandler handler) = 0;

    // Becomes the last child of `parent`, or of the window.
    virtual void AttachTo(View* parent) = 0;
    virtual void StackBefore(View& sibling) = 0;
    virtual void StackAfter(View& sibling) = 0;

    // A fresh copy of the template that this is the root of, and of one that a property holds.
    virtual std::optional<ViewTree> Clone(View* parent) = 0;
    virtual std::optional<ViewTree> Spawn(std::string_view property, View* parent) = 0;

    virtual Rect ScreenRect() = 0;
    virtual Vec2 FromScreen(Vec2 point) = 0;
    virtual void LayOutNow() = 0;

    // The object that this shows.
    Node* node = nullptr;
};

}  // namespace engine
