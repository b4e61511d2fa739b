#pragma once

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickItem>
#include <vector>

namespace engine {

// What an item looks like, and the area in the item's own units that it covers.
struct Picture {
    QImage image;
    QRectF area;

    // If given, the triangles over the unit square outside which the image is transparent.
    std::vector<QPointF> coverage;

    // A transparent picture of at least `area`, at `scale` pixels a unit.
    static Picture Blank(const QRectF& area, qreal scale);
};

// An item that is painted once, at the resolution it has on screen, and then drawn as one textured
// node. Items that look the same share a texture, and nothing is painted until it is really drawn.
class PictureItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit PictureItem(QQuickItem* parent = nullptr);
    ~PictureItem() override;

protected:
    struct Vertex {
        QPointF position;
        QPointF source;  // 0..1 across the picture
    };

    // Names everything that Paint depends on; empty when there is nothing to show.
    virtual QString PictureKey() const = 0;
    virtual Picture Paint(qreal scale) const = 0;

    // The one file that Paint draws from, besides what the key names. Only such pictures are kept
    // from one run to the next; by default none are.
    virtual QString SourceFile() const;

    // The triangles that show the picture; by default all of it, over its area.
    virtual std::vector<Vertex> Triangles(const Picture& picture) const;
    static void AddQuad(std::vector<Vertex>& triangles, const QRectF& area, const QRectF& source);

    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    static void PaintAhead(QQuickWindow& window);

    qreal ScaleOnScreen() const;
    void WatchScale();
    void RepaintIfScaleSettled();

    qreal paintedScale = 0;
    qreal lastSeenScale = 0;
};

}  // namespace engine
