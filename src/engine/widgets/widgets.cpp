/*
 * Turns typed calls on the widgets into properties, signals and calls of the object behind them,
 * addressed by name. The handles keep no state of their own, which is why even the setters are
 * const: what is read back comes from the object. A name or type used here has to match what the
 * widget's template offers. Listeners that want a value go through Watch, which reads the property
 * when the signal arrives.
 */
#include "engine/widgets/widgets.h"

#include <algorithm>

#include "engine/text/markup.h"

namespace engine {
namespace {

// Tells `listener` what `property` has become whenever the widget raises `signal`.
template <class T, class Listener>
void Watch(const Object& widget, std::string_view signal, const char* property,
           const Lifetime* owner, Listener listener) {
    // The lambda copies the handle and the listener, so neither needs to outlive this call.
    // `property` is copied as a bare pointer and must stay valid, as a string literal does.
    widget.Signal(signal).Add(owner, [=] { listener(widget.Get<T>(property)); });
}

}  // namespace

// The call inside is the two-argument Set, which the header's using declaration keeps visible
// beside this overload.
void Text::Set(std::string_view markup) const {
    Set("text", markup);
}

// Escaping comes first because Set reads its argument as markup: a typed "<b>" would otherwise
// vanish as a tag.
void Text::SetPlain(std::string_view text) const {
    Set(EscapeMarkup(text));
}

std::string Text::Get() const {
    return Get<std::string>("text");
}

void Text::SetColor(Color color) const {
    Set("color", color);
}

Color Text::GetColor() const {
    return Get<Color>("color");
}

// Unlike the signals behind Watch, this one carries its value itself, as the first argument.
void Text::OnLink(const Lifetime* owner, std::function<void(const std::string&)> listener) const {
    Signal("linkActivated").Add(owner, [listener](const Value::List& arguments) {
        listener(arguments.at(0).As<std::string>());
    });
}

void Image::SetSprite(std::string_view sprite) const {
    Set("sprite", sprite);
}

std::string Image::Sprite() const {
    return Get<std::string>("sprite");
}

void Image::SetTint(Color tint) const {
    Set("tint", tint);
}

Color Image::Tint() const {
    return Get<Color>("tint");
}

// A share of 1.2 is stored as 1, whereas SetSaturation passes its number on as given.
void Image::SetFill(float share) const {
    Set("fill", Clamp01(share));
}

void Image::SetSaturation(float saturation) const {
    Set("saturation", saturation);
}

ListenerId Button::OnClick(const Lifetime* owner, Action listener) const {
    return Signal("clicked").Add(owner, std::move(listener));
}

ListenerId Button::OnDown(const Lifetime* owner, Action listener) const {
    return Signal("down").Add(owner, std::move(listener));
}

ListenerId Button::OnUp(const Lifetime* owner, Action listener) const {
    return Signal("up").Add(owner, std::move(listener));
}

EventBase& Button::ClickListeners() const {
    return Signal("clicked");
}

void Button::Click() const {
    Signal("clicked").Raise({});
}

void Button::SetInteractable(bool interactable) const {
    Set("interactable", interactable);
}

bool Button::IsInteractable() const {
    return Get<bool>("interactable");
}

bool Button::IsHeld() const {
    return Get<bool>("held");
}

void Button::SetText(std::string_view markup) const {
    Set("text", markup);
}

void Slider::SetValue(float value) const {
    // The lower bound is applied last and so wins if the range is reversed, a case that std::clamp
    // does not allow. In a range of 0 to 10, 12 becomes 10 and -3 becomes 0.
    Set("value", std::max(Get<float>("minValue"), std::min(value, MaxValue())));
}

float Slider::GetValue() const {
    return Get<float>("value");
}

// Set the range before the value, since SetValue clamps to the bounds that are in place when it
// runs.
void Slider::SetRange(float min, float max) const {
    Set("minValue", min);
    Set("maxValue", max);
}

float Slider::MaxValue() const {
    return Get<float>("maxValue");
}

void Slider::OnMoved(const Lifetime* owner, std::function<void(float)> listener) const {
    Watch<float>(*this, "moved", "value", owner, std::move(listener));
}

void Toggle::SetOn(bool on) const {
    Set("isOn", on);
}

bool Toggle::IsOn() const {
    return Get<bool>("isOn");
}

void Toggle::OnToggled(const Lifetime* owner, std::function<void(bool)> listener) const {
    Watch<bool>(*this, "toggled", "isOn", owner, std::move(listener));
}

void InputField::SetText(std::string_view text) const {
    Set("text", text);
}

std::string InputField::GetText() const {
    return Get<std::string>("text");
}

void InputField::SetCharacterLimit(int limit) const {
    Set("characterLimit", limit);
}

void InputField::Activate() const {
    Call("activate");
}

void InputField::OnEdited(const Lifetime* owner, Listener listener) const {
    Watch<std::string>(*this, "edited", "text", owner, std::move(listener));
}

void InputField::OnSubmitted(const Lifetime* owner, Listener listener) const {
    Watch<std::string>(*this, "submitted", "text", owner, std::move(listener));
}

// The layout is brought up to date first, so that the share applies to the rows as they now stand.
void ScrollView::ScrollTo(float share) const {
    LayOutNow();
    Set("position", Clamp01(share));
}

float ScrollView::ScrollPosition() const {
    return Get<float>("position");
}

void ScrollView::SetOffset(float offset) const {
    LayOutNow();
    Set("offset", offset);
}

float ScrollView::Offset() const {
    return Get<float>("offset");
}

// Lays out before it reads, so asking for the length is not free; Offset and ViewLength read their
// property as it is.
float ScrollView::ContentLength() const {
    LayOutNow();
    return Get<float>("contentLength");
}

float ScrollView::ViewLength() const {
    return Get<float>("viewLength");
}

bool ScrollView::IsDragging() const {
    return Get<bool>("dragging");
}

void ScrollView::OnScrolled(const Lifetime* owner, Action listener) const {
    Signal("scrolled").Add(owner, std::move(listener));
}

}  // namespace engine
