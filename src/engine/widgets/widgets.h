#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

// Typed handles to the widgets of the kit. Each is an Object, so whatever it does not cover is
// still there through Set, Get, Call and Signal. Listeners end with their owner.
namespace engine {

using Action = std::function<void()>;

// Gives each widget its constructors: empty, and from the object that shows it.
class Widget : public Object {
public:
    Widget() = default;
    explicit Widget(Object object) : Object(std::move(object)) {}

    using Object::Get;
    using Object::Set;
};

class Text : public Widget {
public:
    using Widget::Get;
    using Widget::Set;
    using Widget::Widget;

    // Set takes markup; SetPlain is for whatever a player has typed.
    void Set(std::string_view markup) const;
    void SetPlain(std::string_view text) const;
    std::string Get() const;

    void SetColor(Color color) const;
    Color GetColor() const;

    void OnLink(const Lifetime* owner, std::function<void(const std::string&)> listener) const;
};

class Image : public Widget {
public:
    using Widget::Widget;

    // A path under assets/art/ without its ending, such as "icons/cash"; empty for none.
    void SetSprite(std::string_view sprite) const;
    std::string Sprite() const;

    void SetTint(Color tint) const;
    Color Tint() const;
    void SetFill(float share) const;
    void SetSaturation(float saturation) const;
};

class Button : public Widget {
public:
    using Widget::Widget;

    ListenerId OnClick(const Lifetime* owner, Action listener) const;
    ListenerId OnDown(const Lifetime* owner, Action listener) const;
    ListenerId OnUp(const Lifetime* owner, Action listener) const;
    EventBase& ClickListeners() const;

    // Runs the listeners as a tap would, also when the button is hidden, covered or disabled.
    void Click() const;

    void SetInteractable(bool interactable) const;
    bool IsInteractable() const;
    bool IsHeld() const;
    void SetText(std::string_view markup) const;
};

// A slider or a progress bar.
class Slider : public Widget {
public:
    using Widget::Widget;

    // Held within the range.
    void SetValue(float value) const;
    float GetValue() const;

    void SetRange(float min, float max) const;
    float MaxValue() const;

    // Only when the player moves it.
    void OnMoved(const Lifetime* owner, std::function<void(float)> listener) const;
};

class Toggle : public Widget {
public:
    using Widget::Widget;

    void SetOn(bool on) const;
    bool IsOn() const;

    // Only when the player switches it.
    void OnToggled(const Lifetime* owner, std::function<void(bool)> listener) const;
};

class InputField : public Widget {
public:
    using Listener = std::function<void(const std::string&)>;
    using Widget::Widget;

    void SetText(std::string_view text) const;
    std::string GetText() const;
    void SetCharacterLimit(int limit) const;
    void Activate() const;

    // Only when the player types, and confirms.
    void OnEdited(const Lifetime* owner, Listener listener) const;
    void OnSubmitted(const Lifetime* owner, Listener listener) const;
};

// Its children are the rows of the list.
class ScrollView : public Widget {
public:
    using Widget::Widget;

    // From 0 at the top or left to 1.
    void ScrollTo(float share) const;
    float ScrollPosition() const;

    // In design units.
    void SetOffset(float offset) const;
    float Offset() const;
    float ContentLength() const;
    float ViewLength() const;

    bool IsDragging() const;
    void OnScrolled(const Lifetime* owner, Action listener) const;
};

}  // namespace engine
