/*
 * Paints a slab no wider than its two ends need and stretches it to full width with triangles.
 * PictureKey, Paint and Triangles all rely on PaintedWidth, so they must agree on it. Changes to
 * the colours and measures declared here only ask for an update.
 */
#include "engine/qt/items/slab_item.h"

#include <QPainter>

namespace engine {

namespace {

constexpr qreal SHADOW_DROP = 8;
constexpr qreal RIM = 4;
constexpr qreal END_MARGIN = 32;  // Beyond the corner, the glint still needs this much.

// The same mixes as Theme.lit and Theme.shaded: light is warm and shade is violet.
QColor Lit(const QColor& base, float amount) {
    return QColor::fromRgbF(std::lerp(base.redF(), 1.0f, amount),
                            std::lerp(base.greenF(), 0.97f, amount),
                            std::lerp(base.blueF(), 0.8f, amount));
}

// Green fades fastest, which leaves the violet cast: white at 0.4 becomes 0.72, 0.6, 0.74. The
// alpha of the base is not carried over.
QColor Shaded(const QColor& base, float amount) {
    return QColor::fromRgbF(base.redF() * (1 - 0.7f * amount), base.greenF() * (1 - amount),
                            base.blueF() * (1 - 0.65f * amount));
}

void FillRounded(QPainter& painter, const QRectF& area, qreal radius, const QBrush& brush) {
    // Takes half the shorter side, held between 0 and the radius, so a negative inner radius gives
    // square corners.
    radius = std::clamp(std::min(area.width(), area.height()) / 2, 0.0, std::max(radius, 0.0));
    painter.setBrush(brush);
    painter.drawRoundedRect(area, radius, radius);
}

void PaintGloss(QPainter& painter, const QRectF& face, qreal radius) {
    const QRectF sheen(face.x() + 8, face.y() + 9, face.width() - 16, face.height() * 0.42);
    FillRounded(painter, sheen, std::max(4.0, radius - 6), QColor(255, 255, 255, 48));
    // The painter is moved and turned without being restored, so the gloss has to be painted last.
    painter.translate(face.x() + radius * 0.45 + 9, face.y() + 15.5);
    painter.rotate(-28);
    FillRounded(painter, QRectF(-9, -4.5, 18, 9), 5, QColor(255, 255, 255, 204));
}

}  // namespace

SlabItem::SlabItem(QQuickItem* parent) : PictureItem(parent) {
    for (const auto changed :
         {&SlabItem::colorChanged, &SlabItem::radiusChanged, &SlabItem::lipChanged,
          &SlabItem::outlineChanged, &SlabItem::finishChanged}) {
        connect(this, changed, this, &QQuickItem::update);
    }
}

qreal SlabItem::CornerRadius() const {
    return std::min({radius, width() / 2, height() / 2});
}

// A corner of 20 gives 2 * (20 + 32) = 104, so a slab 400 wide is painted 104 wide and one 90 wide
// is painted whole.
qreal SlabItem::PaintedWidth() const {
    return std::min(width(), 2 * (CornerRadius() + END_MARGIN));
}

QString SlabItem::PictureKey() const {
    if (size().isEmpty()) {
        return {};
    }
    // Holds every property that Paint reads; a new one must be added here too. Width enters only
    // through PaintedWidth, so the key stays the same while a wide slab grows.
    return QString::asprintf("|slab %g %g %g %g %g %x %x %d", PaintedWidth(), height(),
                             CornerRadius(), lip, outline, color.rgba(), ink.rgba(), glossy);
}

Picture SlabItem::Paint(qreal scale) const {
    const QRectF whole(0, 0, PaintedWidth(), height());
    // With a height of 60, an outline of 3 and a lip of 6, the body runs from 3 to 57 and the face
    // from 3 to 51; the strip between 51 and 57 is the lip.
    const QRectF body = whole.adjusted(outline, outline, -outline, -outline);
    const QRectF face = body.adjusted(0, 0, 0, -lip);
    const qreal inner = CornerRadius() - outline;

    QLinearGradient shading(face.topLeft(), face.bottomLeft());
    shading.setColorAt(0, Lit(color, 0.14f));
    shading.setColorAt(1, Shaded(color, 0.06f));
    QColor shadow = ink;
    shadow.setAlpha(85);

    // A clear pixel all round keeps the edges smooth when the slab is turned.
    const qreal pixel = 1 / scale;
    Picture picture =
        Picture::Blank(whole.adjusted(-pixel, -pixel, pixel, SHADOW_DROP + pixel), scale);
    QPainter painter(&picture.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // An image has whole pixels, so its true ratio to the area can differ a little from the scale
    // asked for.
    scale = picture.image.height() / picture.area.height();
    painter.scale(scale, scale);
    painter.translate(-picture.area.topLeft());

    // Painted back to front: each layer leaves a strip of the one beneath in view.
    FillRounded(painter, whole.translated(0, SHADOW_DROP), CornerRadius(), shadow);
    FillRounded(painter, whole, CornerRadius(), ink);
    FillRounded(painter, body, inner, Shaded(color, 0.4f));
    FillRounded(painter, face, inner, Lit(color, 0.55f));
    FillRounded(painter, face.adjusted(0, RIM, 0, 0), inner, shading);
    if (glossy) {
        PaintGloss(painter, face, inner);
    }
    painter.end();
    return picture;
}

std::vector<PictureItem::Vertex> SlabItem::Triangles(const Picture& picture) const {
    const QRectF& area = picture.area;
    const qreal half = area.width() / 2;
    const qreal stretch = width() - PaintedWidth();
    std::vector<Vertex> triangles;
    // The middle quad stretches the single column at 0.5. For a width of 400, painted 104 wide
    // with a clear pixel of 1, the quads span -1 to 52, 52 to 348 and 348 to 401. END_MARGIN keeps
    // the corners and the glint out of that column.
    AddQuad(triangles, area.adjusted(0, 0, -half, 0), QRectF(0, 0, 0.5, 1));
    AddQuad(triangles, area.adjusted(half, 0, stretch - half, 0), QRectF(0.5, 0, 0, 1));
    AddQuad(triangles, area.adjusted(half + stretch, 0, stretch, 0), QRectF(0.5, 0, 0.5, 1));
    return triangles;
}

}  // namespace engine
