/*
 * Wraps QML objects, flat items and 3D nodes alike, so that the engine can read, write, call,
 * connect and arrange them by name. Make creates a template in two stages and attaches it in
 * between; TreeOf and CollectObjects then walk the result, give a QtView to each object that has
 * an objectName or scripts, and pass through the others as layout. The constructor and destructor
 * keep viewsByItem in step, which leads from an object back to its view.
 */
#include "engine/qt/scene/qt_view.h"

#include <private/qquickitem_p.h>

#include <QQmlContext>
#include <QQuick3DObject>
#include <unordered_map>

#include "engine/base/errors.h"
#include "engine/qt/scene/signal_relay.h"
#include "engine/qt/scene/variants.h"
#include "engine/qt/script_attachment.h"

namespace engine {
namespace {

// Holds no ownership and has no lock, so views must be made, looked up and destroyed on one
// thread.
std::unordered_map<const QObject*, QtView*> viewsByItem;

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The nodes shown in a 3D viewport hang below its `scene` object, not below the viewport itself.
// Null for anything that is not a viewport.
QQuick3DObject* SceneOf(const QObject& item) {
    return item.inherits("QQuick3DViewport") ? item.property("scene").value<QQuick3DObject*>()
                                             : nullptr;
}

// These are the visual children, not the QObject ones. A viewport yields both its flat children
// and the nodes of its scene.
QList<QObject*> ChildItems(QObject& item) {
    QList<QObject*> children;
    if (const auto* flat = qobject_cast<QQuickItem*>(&item)) {
        for (QQuickItem* child : flat->childItems()) {
            children.append(child);
        }
    }
    const auto* node = qobject_cast<QQuick3DObject*>(&item);
    if (const QQuick3DObject* spatial = node ? node : SceneOf(item)) {
        for (QQuick3DObject* child : spatial->childItems()) {
            children.append(child);
        }
    }
    return children;
}

// An item's `visible` reads as false inside a hidden parent; this is its own setting.
bool IsVisibleItself(QObject& item) {
    if (auto* flat = qobject_cast<QQuickItem*>(&item)) {
        return QQuickItemPrivate::get(flat)->explicitVisible;
    }
    // An object without a `visible` property counts as visible.
    const QVariant visible = item.property("visible");
    return !visible.isValid() || visible.toBool();
}

std::vector<std::string> ScriptsOf(QObject& item) {
    std::vector<std::string> scripts;
    // The `false` keeps the lookup from creating an attachment on an object that has none.
    if (const auto* attached = qmlAttachedPropertiesObject<ScriptAttachment>(&item, false)) {
        const QString& names = static_cast<const ScriptAttachment*>(attached)->name;
        for (const QString& name : names.split(' ', Qt::SkipEmptyParts)) {
            scripts.push_back(name.toStdString());
        }
    }
    return scripts;
}

void CollectObjects(QObject& item, QQuickItem& canvas, std::vector<ViewTree>& found);

ViewTree TreeOf(QObject& item, std::unique_ptr<QtView> view, QQuickItem& canvas) {
    ViewTree tree{.view = std::move(view),
                  .name = item.objectName().toStdString(),
                  .scripts = ScriptsOf(item),
                  .visible = IsVisibleItself(item)};
    // An object without an objectName goes by its first script.
    if (tree.name.empty() && !tree.scripts.empty()) {
        tree.name = tree.scripts.front();
    }
    CollectObjects(item, canvas, tree.children);
    return tree;
}

// Children of a layout object move up to the nearest object that has a view: with a named panel,
// an unnamed row in it and a named button in the row, the button becomes a child of the panel.
void CollectObjects(QObject& item, QQuickItem& canvas, std::vector<ViewTree>& found) {
    for (QObject* child : ChildItems(item)) {
        if (child->objectName().isEmpty() && ScriptsOf(*child).empty()) {
            CollectObjects(*child, canvas, found);
        } else {
            found.push_back(TreeOf(*child, std::make_unique<QtView>(*child, canvas), canvas));
        }
    }
}

// Children are polished before their parent, whose own layout may depend on the sizes they end up
// with. It is a single pass: a child that the parent's polish schedules again is not revisited.
void Settle(QQuickItem& item) {
    for (QQuickItem* child : item.childItems()) {
        Settle(*child);
    }
    if (QQuickItemPrivate::get(&item)->polishScheduled) {
        item.ensurePolished();
    }
}

}  // namespace

QtView::QtView(QObject& item, QQuickItem& canvas) : item(&item), address(&item), canvas(canvas) {
    viewsByItem[address] = this;
}

QtView::~QtView() {
    // Once an item is gone, a new one may get the same address and register its own view there;
    // that entry must stay.
    if (Of(address) == this) {
        viewsByItem.erase(address);
    }
    // The relays go first, so that signals sent while the item is being destroyed reach no
    // handler. The item may already have been deleted by its QObject parent; the QPointer is then
    // null and the delete does nothing.
    relays.clear();
    delete item;
}

ViewTree QtView::Make(QQmlComponent& component, View* parent, QQuickItem& canvas) {
    QQmlContext* context = component.creationContext();
    QObject* root =
        component.isReady()
            ? component.beginCreate(context ? context : component.engine()->rootContext())
            : nullptr;
    if (!root) {
        throw Error(component.errorString().trimmed().toStdString());
    }

    // Its bindings first run in completeCreate, and should find their parent.
    QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
    // From here on the view owns the root, so a throw below also deletes the half-made object. The
    // C++ ownership set above keeps the JavaScript garbage collector from deleting it.
    auto view = std::make_unique<QtView>(*root, canvas);
    // Only the root of a template gets this; views made for the objects inside it cannot be
    // cloned.
    view->madeFrom = &component;
    view->AttachTo(parent);
    component.completeCreate();
    if (component.isError()) {
        throw Error(component.errorString().trimmed().toStdString());
    }
    // The tree is read after completion, so that children created during it are found too.
    return TreeOf(*root, std::move(view), canvas);
}

QtView* QtView::Of(const QObject* item) {
    const auto found = viewsByItem.find(item);
    return found == viewsByItem.end() ? nullptr : found->second;
}

// Resolves each name once and keeps the result, even for a name that matches nothing. Dotted names
// such as `font.pixelSize` work as well.
const QQmlProperty& QtView::Property(std::string_view name) {
    auto known = properties.find(name);
    if (known == properties.end()) {
        known =
            properties.emplace(name, QQmlProperty(item, ToQString(name), qmlEngine(item))).first;
    }
    return known->second;
}

// Nullopt means that there is no such property; a property that holds nothing gives an empty Value
// instead.
std::optional<Value> QtView::Get(std::string_view name) {
    const QQmlProperty& property = Property(name);
    return property.isProperty() ? std::optional(FromVariant(property.read())) : std::nullopt;
}

bool QtView::Set(std::string_view name, const Value& value) {
    return Property(name).write(ToVariant(value));
}

// Nullopt means that there is no such function; one that returns nothing gives an empty Value. An
// exception thrown in the script comes out as an Error that starts with the function's name.
std::optional<Value> QtView::Call(std::string_view function, const Value::List& arguments) {
    QQmlEngine* qml = qmlEngine(item);
    if (!qml) {
        return std::nullopt;
    }
    const QJSValue self = qml->toScriptValue(item.get());
    const QJSValue callable = self.property(ToQString(function));
    if (!callable.isCallable()) {
        return std::nullopt;
    }

    QJSValueList values;
    for (const Value& argument : arguments) {
        values.append(qml->toScriptValue(ToVariant(argument)));
    }
    // Passing `self` makes the item `this` inside the function.
    const QJSValue result = callable.callWithInstance(self, values);
    if (result.isError()) {
        throw Error(std::string(function) + ": " + result.toString().toStdString());
    }
    return FromVariant(result.toVariant());
}

// The search runs from the highest index down, so a derived type's signal wins over one of the
// same name in its base. Each call adds a relay, and the connection lasts as long as the view.
bool QtView::Connect(std::string_view signal, SignalHandler handler) {
    const QMetaObject& type = *item->metaObject();
    for (int index = type.methodCount() - 1; index >= 0; --index) {
        const QMetaMethod method = type.method(index);
        if (method.methodType() == QMetaMethod::Signal && method.name().toStdString() == signal) {
            relays.push_back(std::make_unique<SignalRelay>(*item, method, std::move(handler)));
            return true;
        }
    }
    return false;
}

void QtView::AttachTo(View* parent) {
    QObject* holder = parent ? static_cast<QtView*>(parent)->Item() : &canvas;
    // An object can name another one in its `container` property to receive its children in its
    // place.
    if (auto* container = holder->property("container").value<QObject*>()) {
        holder = container;
    }

    // The QObject parent governs lifetime and the parent item governs display, so both are set. A
    // node goes into the scene of a viewport or below another node; below any other flat item it
    // gets no parent item and is not shown.
    item->setParent(holder);
    if (auto* node = qobject_cast<QQuick3DObject*>(item)) {
        QQuick3DObject* scene = SceneOf(*holder);
        node->setParentItem(scene ? scene : qobject_cast<QQuick3DObject*>(holder));
    } else if (QQuickItem* flat = FlatItem()) {
        flat->setParentItem(qobject_cast<QQuickItem*>(holder));
    }
}

void QtView::StackBefore(View& sibling) {
    // A result here implies that this view is a flat item as well, so FlatItem() is not null.
    if (const QQuickItem* other = FlatSibling(sibling)) {
        FlatItem()->stackBefore(other);
    }
}

void QtView::StackAfter(View& sibling) {
    if (const QQuickItem* other = FlatSibling(sibling)) {
        FlatItem()->stackAfter(other);
    }
}

// Builds a fresh copy from the template; property values changed since then are not carried over.
std::optional<ViewTree> QtView::Clone(View* parent) {
    return madeFrom ? std::optional(Make(*madeFrom, parent, canvas)) : std::nullopt;
}

// The property must hold a Component; a missing one or another type gives nullopt. The result can
// be cloned in turn.
std::optional<ViewTree> QtView::Spawn(std::string_view property, View* parent) {
    auto* component = Property(property).read().value<QQmlComponent*>();
    return component ? std::optional(Make(*component, parent, canvas)) : std::nullopt;
}

// For a rotated item this is the bounding box: a 10 by 10 square turned by 45 degrees gives about
// 14.1 by 14.1. A 3D node gives an empty rectangle at the origin.
Rect QtView::ScreenRect() {
    const QQuickItem* flat = FlatItem();
    const QRectF rect = flat ? flat->mapRectToItem(&canvas, {{}, flat->size()}) : QRectF();
    return {static_cast<float>(rect.x()), static_cast<float>(rect.y()),
            static_cast<float>(rect.width()), static_cast<float>(rect.height())};
}

// The result is in the coordinates of the item's parent, where its x and y are measured. With an
// unscaled parent at (100, 50) on the canvas, (130, 70) becomes (30, 20), wherever the item itself
// stands. For a 3D node the point comes back unchanged.
Vec2 QtView::FromScreen(Vec2 point) {
    const QQuickItem* flat = FlatItem();
    const QPointF local =
        canvas.mapToItem(flat ? flat->parentItem() : &canvas, QPointF(point.x, point.y));
    return {static_cast<float>(local.x()), static_cast<float>(local.y())};
}

void QtView::LayOutNow() {
    if (QQuickItem* flat = FlatItem()) {
        Settle(*flat);
    }
}

// Null for a 3D node, and once the item is gone.
QQuickItem* QtView::FlatItem() const {
    return qobject_cast<QQuickItem*>(item);
}

// Siblings among the objects may lie in different layout items, and then have no order to change.
QQuickItem* QtView::FlatSibling(View& sibling) const {
    const QQuickItem* own = FlatItem();
    QQuickItem* other = static_cast<QtView&>(sibling).FlatItem();
    return own && other && own->parentItem() == other->parentItem() ? other : nullptr;
}

}  // namespace engine
