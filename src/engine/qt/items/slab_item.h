#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>

#include "engine/qt/items/picture_item.h"

namespace engine {

// The raised surface under every control: shadow, outline, dark lip, lit rim, face and gloss, in
// one node. Only its two ends are painted, so its width costs nothing and can be animated.
class SlabItem : public engine::PictureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    Q_PROPERTY(QColor ink MEMBER ink NOTIFY finishChanged)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY radiusChanged)
    Q_PROPERTY(qreal lip MEMBER lip NOTIFY lipChanged)
    Q_PROPERTY(qreal outline MEMBER outline NOTIFY outlineChanged)
    Q_PROPERTY(bool glossy MEMBER glossy NOTIFY finishChanged)

public:
    explicit SlabItem(QQuickItem* parent = nullptr);

signals:
    void colorChanged();
    void radiusChanged();
    void lipChanged();
    void outlineChanged();
    void finishChanged();

protected:
    QString PictureKey() const override;
    Picture Paint(qreal scale) const override;
    std::vector<Vertex> Triangles(const Picture& picture) const override;

private:
    qreal CornerRadius() const;
    qreal PaintedWidth() const;

    QColor color;
    QColor ink;
    qreal radius = 0;
    qreal lip = 0;
    qreal outline = 0;
    bool glossy = true;
};

}  // namespace engine
