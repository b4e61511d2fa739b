#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlProperty>
#include <QQuickItem>
#include <map>

#include "engine/scene/view.h"

namespace engine {

class SignalRelay;

// The view of a QML item or 3D node, which it owns. Screen coordinates are those of `canvas`.
class QtView : public View {
public:
    QtView(QObject& item, QQuickItem& canvas);
    ~QtView() override;

    // Makes a template under `parent`, or on the canvas. Throws an Error when it is broken.
    static ViewTree Make(QQmlComponent& component, View* parent, QQuickItem& canvas);

    // Null for an item that is only layout.
    static QtView* Of(const QObject* item);

    QObject* Item() const { return item; }

    std::optional<Value> Get(std::string_view property) override;
    bool Set(std::string_view property, const Value& value) override;
    std::optional<Value> Call(std::string_view function, const Value::List& arguments) override;
    bool Connect(std::string_view signal, SignalHandler handler) override;

    void AttachTo(View* parent) override;
    void StackBefore(View& sibling) override;
    void StackAfter(View& sibling) override;

    std::optional<ViewTree> Clone(View* parent) override;
    std::optional<ViewTree> Spawn(std::string_view property, View* parent) override;

    Rect ScreenRect() override;
    Vec2 FromScreen(Vec2 point) override;
    void LayOutNow() override;

private:
    const QQmlProperty& Property(std::string_view name);
    QQuickItem* FlatItem() const;
    QQuickItem* FlatSibling(View& sibling) const;

    QPointer<QObject> item;
    const QObject* address;  // Still known once the item is gone.
    QQuickItem& canvas;
    QPointer<QQmlComponent> madeFrom;
    std::map<std::string, QQmlProperty, std::less<>> properties;
    std::vector<std::unique_ptr<SignalRelay>> relays;
};

}  // namespace engine
