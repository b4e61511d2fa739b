/*
 * Turns a sprite's picture into a glow by stamping its silhouette in rings over a larger blank
 * picture, then recolouring the result. Painting and naming both build on SpriteItem's own, and
 * changing the colour or spread asks for a repaint.
 */
#include "engine/qt/items/halo_item.h"

#include <QPainter>
#include <numbers>

#include "engine/qt/items/coverage.h"

namespace engine {
namespace {

// Pixels a unit. A glow is soft, so a coarse picture is enough.
constexpr qreal FINEST_SCALE = 0.5;

// The silhouette is stamped round these circles, given as shares of the spread.
constexpr int STAMPS_PER_RING = 16;
constexpr struct {
    qreal reach;
    qreal opacity;
} RINGS[] = {{1, 0.07}, {0.75, 0.14}, {0.5, 0.6}};

}  // namespace

HaloItem::HaloItem(QQuickItem* parent) : SpriteItem(parent) {
    connect(this, &HaloItem::haloChanged, this, &QQuickItem::update);
}

// An empty sprite key is passed on as it is, since a prefix would make PictureItem try to paint a
// halo of nothing.
QString HaloItem::PictureKey() const {
    const QString sprite = SpriteItem::PictureKey();
    return sprite.isEmpty() ? sprite
                            : QString::asprintf("|halo %x %g", color.rgba(), spread) + sprite;
}

Picture HaloItem::Paint(qreal scale) const {
    scale = std::min(scale, FINEST_SCALE);
    const Picture shape = SpriteItem::Paint(scale);
    Picture halo = Picture::Blank(shape.area.adjusted(-spread, -spread, spread, spread), scale);

    QPainter painter(&halo.image);
    for (const auto& [reach, opacity] : RINGS) {
        painter.setOpacity(opacity);
        for (int stamp = 0; stamp < STAMPS_PER_RING; ++stamp) {
            const qreal angle = 2 * std::numbers::pi * stamp / STAMPS_PER_RING;
            // The added 1 makes up for the margin: with a spread of 10, a reach of 1 puts stamps
            // from 0 to 20 units across, centred on 10.
            const QPointF offset(1 + reach * std::cos(angle), 1 + reach * std::sin(angle));
            painter.drawImage(offset * spread * scale, shape.image);
        }
    }
    painter.setOpacity(1);
    // SourceIn keeps the alpha the stamps have built up and replaces their colours.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(halo.image.rect(), color);
    painter.end();
    halo.coverage = CoveringTriangles(halo.image);
    return halo;
}

}  // namespace engine
