/*
 * Converts between the engine's Value and Qt's QVariant, calling itself for the entries of lists
 * and records. Views cross as pointers to their QObjects and are found again through QtView::Of. A
 * round trip can change the type: a QVariant with an integer comes back with a double, and one
 * with a URL comes back with a string.
 */
#include "engine/qt/scene/variants.h"

#include <QColor>
#include <QJSValue>
#include <QVector3D>

#include "engine/qt/scene/qt_view.h"

namespace engine {
namespace {

struct VariantMaker {
    QVariant operator()(std::monostate) const { return {}; }
    QVariant operator()(bool flag) const { return flag; }
    QVariant operator()(double number) const { return number; }
    QVariant operator()(const std::string& text) const { return QString::fromStdString(text); }
    QVariant operator()(Vec2 point) const { return QPointF(point.x, point.y); }
    QVariant operator()(Vec3 point) const { return QVector3D(point.x, point.y, point.z); }

    // Channels are clamped to the range from 0 to 1, so a red of 1.5 arrives as 1.
    QVariant operator()(Color color) const {
        return QColor::fromRgbF(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b),
                                Clamp01(color.a));
    }

    // The cast requires every View to be a QtView. A null view becomes a null object pointer, not
    // an empty variant.
    QVariant operator()(View* view) const {
        return QVariant::fromValue(view ? static_cast<QtView*>(view)->Item() : nullptr);
    }

    QVariant operator()(const Value::List& list) const {
        QVariantList items;
        for (const Value& item : list) {
            items.append(ToVariant(item));
        }
        return items;
    }

    // QVariantMap sorts by key and keeps one entry for each, so the record's order is lost and the
    // last of several equal keys wins.
    QVariant operator()(const Value::Record& record) const {
        QVariantMap fields;
        for (const auto& [key, field] : record) {
            fields.insert(QString::fromStdString(key), ToVariant(field));
        }
        return fields;
    }
};

Value FromList(const QVariantList& items) {
    Value::List list;
    for (const QVariant& item : items) {
        list.push_back(FromVariant(item));
    }
    return list;
}

Value FromMap(const QVariantMap& fields) {
    Value::Record record;
    for (const auto& [key, field] : fields.asKeyValueRange()) {
        record.emplace_back(key.toStdString(), FromVariant(field));
    }
    return record;
}

}  // namespace

QVariant ToVariant(const Value& value) {
    return std::visit(VariantMaker(), value.Raw());
}

Value FromVariant(const QVariant& variant) {
    // Exact types come before the conversions further down, which would accept some of them too:
    // `true` would turn into 1 and the string "12" into the number 12.
    switch (variant.typeId()) {
        case QMetaType::Bool:
            return variant.toBool();
        case QMetaType::QString:
        case QMetaType::QUrl:
            return variant.toString().toStdString();
        case QMetaType::QColor: {
            const auto color = variant.value<QColor>();
            return Color{color.redF(), color.greenF(), color.blueF(), color.alphaF()};
        }
        case QMetaType::QPointF:
            return Vec2{static_cast<float>(variant.toPointF().x()),
                        static_cast<float>(variant.toPointF().y())};
        case QMetaType::QVector3D: {
            const auto point = variant.value<QVector3D>();
            return Vec3{point.x(), point.y(), point.z()};
        }
        case QMetaType::QVariantMap:
            return FromMap(variant.toMap());
    }
    // A script value is unwrapped to what it holds and then converted by the same rules.
    if (variant.metaType() == QMetaType::fromType<QJSValue>()) {
        return FromVariant(variant.value<QJSValue>().toVariant());
    }
    if (variant.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        // An object without a view, such as a layout item, becomes a null View.
        return static_cast<View*>(QtView::Of(variant.value<QObject*>()));
    }
    // Integers of every width end up here and become doubles.
    if (variant.canConvert<double>()) {
        return variant.toDouble();
    }
    // Whatever is neither a number nor convertible to a list becomes an empty Value, without an
    // error.
    return variant.canConvert<QVariantList>() ? FromList(variant.value<QVariantList>()) : Value();
}

}  // namespace engine
