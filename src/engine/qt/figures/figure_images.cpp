/*
 * Turns an id made of a shot and a look into a picture, trying the memory cache, then the shelf,
 * and photographing the models last. Image requests and the background painter both go through
 * Find, so they fill the same cache under one mutex.
 */
#include "engine/qt/figures/figure_images.h"

#include <QGuiApplication>

#include "engine/assets/assets.h"
#include "engine/base/errors.h"
#include "engine/figures/photographer.h"
#include "engine/qt/items/picture_shelf.h"

namespace engine {
namespace {

// A 256 by 256 picture takes 262144 bytes, so 192 of them fit.
constexpr qsizetype CACHE_BYTES = 48 << 20;

// Sizes are rounded up to a few, so that cards of nearly the same size share a picture.
constexpr int SIZE_STEP = 64;
constexpr int LARGEST_SIZE = 768;

// A request for 100 gives 163 / 64 * 64 = 128, and one for 1000 is rounded to 1024 and then held
// to 768. Zero or less means the shot's own size, which is not capped.
int SizeFor(const figures::Shot& shot, int requested) {
    if (requested <= 0) {
        return shot.size;
    }
    return std::min((requested + SIZE_STEP - 1) / SIZE_STEP * SIZE_STEP, LARGEST_SIZE);
}

QImage ToImage(const figures::Picture& picture) {
    const auto* bytes = reinterpret_cast<const uchar*>(picture.pixels.data());
    // The inner QImage only borrows the pixels, so the copy is what lets the result outlive the
    // picture.
    return QImage(bytes, picture.width, picture.height, QImage::Format_ARGB32_Premultiplied).copy();
}

}  // namespace

FigureImages::FigureImages() : QQuickImageProvider(Image), cache(CACHE_BYTES) {
    // A list of cards would stall for a second if all were drawn as it opens.
    if (QGuiApplication::platformName() != "offscreen") {
        // The thread is the last member and so the first destroyed: it is told to stop and joined
        // while the cache and mutex still exist.
        painter = std::jthread([this](const std::stop_token& stop) { DrawAhead(stop); });
    }
}

QImage FigureImages::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    try {
        const QImage image = Find(id, requestedSize.height());
        if (size) {
            *size = image.size();
        }
        return image;
    } catch (const Error& error) {
        qWarning("image://figure/%s: %s", qPrintable(id), error.what());
        return {};
    }
}

void FigureImages::DrawAhead(const std::stop_token& stop) {
    try {
        for (const auto& [name, shot] : figures::ModelLibrary::Shared().shots) {
            for (const std::string& look : shot.ahead) {
                if (!stop.stop_requested()) {
                    // Height 0 draws the shot's own size, so a request that rounds to another size
                    // still has to be drawn.
                    Find(QString::fromStdString(name + "/" + look), 0);
                }
            }
        }
    } catch (const Error& error) {
        qWarning("%s", error.what());
    }
}

QImage FigureImages::Find(const QString& id, int requestedHeight) {
    const auto& library = figures::ModelLibrary::Shared();
    const figures::Shot& shot = library.FindShot(id.section('/', 0, 0).toStdString());
    const int size = SizeFor(shot, requestedHeight);
    const QString key = id + '@' + QString::number(size);

    QMutexLocker lock(&mutex);
    if (const QImage* cached = cache.object(key)) {
        return *cached;
    }
    // Drawing happens unlocked so that cached pictures can still be served. Two threads may then
    // draw the same picture, and the later insert replaces the earlier.
    lock.unlock();
    const QImage image = Photographed(id, shot, size);
    lock.relock();
    // The cache owns this copy and may delete it at once if it is too costly, so the local image
    // is returned.
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

}  // namespace engine

namespace engine {

// A photograph depends on nothing but the models, which are one folder.
QImage FigureImages::Photographed(const QString& id, const figures::Shot& shot, int size) {
    static const QString MODELS = QString::fromStdString(Assets::Path("models").native());
    const QString key = "|figure " + id + '@' + QString::number(size);
    PictureShelf* shelf = PictureShelf::Shared();
    if (const auto kept = shelf ? shelf->Find(key, MODELS) : std::nullopt) {
        return kept->image;
    }
    // Everything after the first slash is the look, further slashes included.
    const Look look(id.section('/', 1).toStdString());
    const QImage image = ToImage(Photograph(figures::ModelLibrary::Shared(), look, shot, size));
    if (shelf) {
        shelf->Keep(key, MODELS, {image, QRectF(QPointF(), image.size()), {}});
    }
    return image;
}

}  // namespace engine
