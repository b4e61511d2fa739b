/*
 * Resolves a sprite's name, path or address to either a vector file or a bitmap, and paints
 * whichever is set. Load runs when the sprite changes and clears the earlier source; a bitmap may
 * arrive later, through PixmapLoaded. Sizing, tint and saturation are painted into the picture and
 * so belong to its key, while fill and mirror only change the triangles and need no new painting.
 */
#include "engine/qt/items/sprite_item.h"

#include <private/qquickpixmapcache_p.h>

#include <QPainter>
#include <QQmlInfo>
#include <numbers>
#include <span>

#include "engine/qt/items/art.h"
#include "engine/qt/items/coverage.h"

namespace engine {

namespace {

void Recolor(QImage& image, const QColor& tint, float saturation) {
    if (tint == Qt::white && saturation == 1) {
        return;
    }
    // The tint's alpha scales the colour channels as well as the alpha, as premultiplied pixels
    // need.
    const float alpha = tint.alphaF();
    const float red = tint.redF() * alpha;
    const float green = tint.greenF() * alpha;
    const float blue = tint.blueF() * alpha;
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    for (QRgb& pixel : std::span(pixels, image.sizeInBytes() / sizeof(QRgb))) {
        // Blends each channel with the pixel's grey: (200, 100, 0) has a grey of 118, so a
        // saturation of 0.5 under a white tint gives (159, 109, 59).
        const float grey = qGray(pixel) * (1 - saturation);
        pixel = qRgba((grey + qRed(pixel) * saturation) * red,
                      (grey + qGreen(pixel) * saturation) * green,
                      (grey + qBlue(pixel) * saturation) * blue, qAlpha(pixel) * alpha);
    }
}

// Where a clock's hand, `turns` past twelve, meets the edge of the unit square.
QPointF EdgePoint(qreal turns) {
    const qreal angle = 2 * std::numbers::pi * turns;
    const QPointF hand(std::sin(angle), -std::cos(angle));
    // Dividing by the longer component puts the point on the edge: an eighth of a turn gives (0.5,
    // -0.5) from the centre, which is the top right corner (1, 0).
    return QPointF(0.5, 0.5) + hand / (2 * std::max(std::abs(hand.x()), std::abs(hand.y())));
}

// Triangles over the part of the unit square that a fill of `amount` shows.
std::vector<QPointF> FilledPart(SpriteItem::FillMethod method, qreal amount) {
    if (method == SpriteItem::Radial) {
        constexpr int OCTANTS = 8;
        std::vector<QPointF> fan;
        // The corners lie at odd eighths of a turn, so with steps of an eighth no triangle cuts
        // across one. An amount of 0.3 gives three triangles, ending at 0.125, 0.25 and 0.3.
        for (qreal from = 0; from < amount; from += 1.0 / OCTANTS) {
            const qreal to = std::min(amount, from + 1.0 / OCTANTS);
            fan.insert(fan.end(), {{0.5, 0.5}, EdgePoint(from), EdgePoint(to)});
        }
        return fan;
    }
    // A vertical fill of 0.25 starts at 0.75, as y runs downwards.
    const qreal right = method == SpriteItem::Horizontal ? amount : 1;
    const qreal top = method == SpriteItem::Vertical ? 1 - amount : 0;
    return {{0, top}, {right, top}, {0, 1}, {right, top}, {right, 1}, {0, 1}};
}

}  // namespace

SpriteItem::SpriteItem(QQuickItem* parent) : PictureItem(parent) {
    connect(this, &SpriteItem::spriteChanged, &SpriteItem::Load);
    for (const auto changed : {&SpriteItem::tintChanged, &SpriteItem::saturationChanged,
                               &SpriteItem::fillChanged, &SpriteItem::layoutChanged}) {
        connect(this, changed, this, &QQuickItem::update);
    }
}

// Defined here because the header only declares QQuickPixmap, and unique_ptr needs the full type
// to delete it.
SpriteItem::~SpriteItem() = default;

void SpriteItem::Load() {
    // The old source goes first, so an empty or unknown sprite shows nothing instead of the last
    // picture.
    vectorFile.clear();
    bitmap = {};
    pixmap.reset();
    update();
    if (sprite.isEmpty()) {
        return;
    }

    const QUrl url = sprite.contains("://")   ? QUrl(sprite)
                     : sprite.startsWith('/') ? QUrl::fromLocalFile(sprite)
                                              : QUrl();
    // An address that is not a local file gives an empty path here, which fails the .svg test and
    // goes to LoadPixmap.
    const QString file = url.isEmpty() ? Art::File(sprite) : url.toLocalFile();
    if (!file.endsWith(".svg")) {
        LoadPixmap(url);
    } else if (Art::Exists(file)) {
        vectorFile = file;
    } else {
        qmlWarning(this) << "There is no sprite " << sprite;
    }
}

void SpriteItem::LoadPixmap(const QUrl& url) {
    pixmap = std::make_unique<QQuickPixmap>();
    pixmap->load(qmlEngine(this), url);
    if (pixmap->isLoading()) {
        // The slot is looked up by name at run time, so PixmapLoaded must stay a slot and keep
        // this name. A picture that is ready at once sends no signal, hence the direct call below.
        pixmap->connectFinished(this, SLOT(PixmapLoaded()));
    } else {
        PixmapLoaded();
    }
}

void SpriteItem::PixmapLoaded() {
    // A load that was abandoned may still report, if another item wanted the same picture.
    if (!pixmap) {
        return;
    }
    if (pixmap->isError()) {
        qmlWarning(this) << pixmap->error();
    }
    bitmap = pixmap->image();
    update();
}

QString SpriteItem::PictureKey() const {
    // Written as a negation so that a fill that is not a number also counts as nothing to show.
    if ((vectorFile.isEmpty() && bitmap.isNull()) || size().isEmpty() || !(fill > 0)) {
        return {};
    }
    const QString source = bitmap.isNull() ? vectorFile : QString::number(bitmap.cacheKey());
    return QString::asprintf("|sprite %g %g %d %x %g ", width(), height(), sizing, tint.rgba(),
                             saturation) +
           source;
}

Picture SpriteItem::Paint(qreal scale) const {
    // The order must match the Sizing enum, whose value is the index.
    constexpr Qt::AspectRatioMode MODES[] = {Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding,
                                             Qt::IgnoreAspectRatio};
    const QSizeF natural = bitmap.isNull() ? Art::NaturalSize(vectorFile) : QSizeF(bitmap.size());
    // Art of 200 by 100 in a 100 by 100 item becomes 100 by 50 with Fit, and stays 200 by 100 with
    // Crop, running from x -50 to 150.
    QRectF whole(QPointF(), natural.scaled(size(), MODES[sizing]));
    whole.moveCenter(boundingRect().center());

    // Only the part inside the item gets pixels; the target may therefore start at a negative
    // position and be clipped.
    Picture picture = Picture::Blank(whole & boundingRect(), scale);
    const qreal pixels = picture.image.width() / picture.area.width();
    const QRectF target((whole.topLeft() - picture.area.topLeft()) * pixels, whole.size() * pixels);
    QPainter painter(&picture.image);
    if (bitmap.isNull()) {
        Art::Draw(painter, vectorFile, target);
    } else {
        painter.drawImage(
            target.topLeft(),
            bitmap.scaled(target.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    painter.end();
    Recolor(picture.image, tint, std::clamp(saturation, 0.0, 1.0));
    picture.coverage = CoveringTriangles(picture.image);
    return picture;
}

// A bitmap comes from a provider or a file that Qt loads and keeps; only vector art is kept here.
QString SpriteItem::SourceFile() const {
    return vectorFile;
}

std::vector<PictureItem::Vertex> SpriteItem::Triangles(const Picture& picture) const {
    const QRectF& area = picture.area;
    std::vector<Vertex> triangles;
    for (const QPointF source : fill < 1 ? FilledPart(fillMethod, fill) : picture.coverage) {
        const qreal x = area.x() + source.x() * area.width();
        // Mirroring flips the position and not the texture point: in an item 100 wide, x 10 moves
        // to 90, and a partial fill changes sides with it.
        triangles.push_back(
            {{mirror ? width() - x : x, area.y() + source.y() * area.height()}, source});
    }
    return triangles;
}

}  // namespace engine
