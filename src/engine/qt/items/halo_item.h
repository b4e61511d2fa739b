#pragma once

#include <QtQml/qqmlregistration.h>

#include "engine/qt/items/sprite_item.h"

namespace engine {

// A sprite's silhouette in one colour, grown by `spread` with a soft edge: a glow to put behind it.
class HaloItem : public engine::SpriteItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color NOTIFY haloChanged)
    Q_PROPERTY(qreal spread MEMBER spread NOTIFY haloChanged)

public:
    explicit HaloItem(QQuickItem* parent = nullptr);

signals:
    void haloChanged();

protected:
    QString PictureKey() const override;
    Picture Paint(qreal scale) const override;

private:
    QColor color = Qt::white;
    qreal spread = 0;
};

}  // namespace engine
