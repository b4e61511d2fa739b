#include "engine/qt/items/picture_item.h"

#include <QCache>
#include <QCoreApplication>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>
#include <QTimer>
#include <QtConcurrent/QtConcurrentMap>
#include <mutex>
#include <unordered_set>

#include "engine/qt/items/curtain.h"
#include "engine/qt/items/picture_shelf.h"

namespace engine {

namespace {

constexpr QSizeF DESIGN_SIZE(1080, 1920);
constexpr qsizetype PICTURE_CACHE_BYTES = 64 << 20;
constexpr int MAX_PICTURE_SIDE = 4096;
constexpr int SCALE_CHECK_MS = 120;

struct SharedTexture {
    std::unique_ptr<QSGTexture> texture;
    Picture picture;  // Without its image.
};

// Textures live while a node shows them; the pictures behind them are kept for a while longer.
// Both belong to the thread that renders.
class TextureStore {
public:
    static TextureStore& OfThisThread() {
        thread_local TextureStore store;
        return store;
    }

    // Whether a picture of that key is at hand, in memory or as a texture for `window`.
    bool Has(QQuickWindow& window, const QString& key) const {
        return pictures.contains(key) || !textures.value(TextureKey(&window, key)).expired();
    }

    void Add(const QString& key, const Picture& picture) {
        pictures.insert(key, new Picture(picture), picture.image.sizeInBytes());
    }

    std::shared_ptr<SharedTexture> Get(QQuickWindow& window, const QString& key,
                                       const QString& sourceFile,
                                       const std::function<Picture()>& paint) {
        const TextureKey textureKey(&window, key);
        if (auto shared = textures.value(textureKey).lock()) {
            return shared;
        }
        const Picture picture = Recall(key, sourceFile, paint);
        const std::shared_ptr<SharedTexture> shared(
            new SharedTexture{std::unique_ptr<QSGTexture>(window.createTextureFromImage(
                                  picture.image, QQuickWindow::TextureCanUseAtlas)),
                              {{}, picture.area, picture.coverage}},
            [this, textureKey](SharedTexture* unused) {
                textures.remove(textureKey);
                delete unused;
            });
        textures.insert(textureKey, shared);
        return shared;
    }

private:
    using TextureKey = std::pair<QQuickWindow*, QString>;

    // From memory, else from the shelf of an earlier run, else painted now.
    Picture Recall(const QString& key, const QString& sourceFile,
                   const std::function<Picture()>& paint) {
        if (const Picture* known = pictures.object(key)) {
            return *known;
        }
        PictureShelf* shelf = sourceFile.isEmpty() ? nullptr : PictureShelf::Shared();
        std::optional<Picture> kept = shelf ? shelf->Find(key, sourceFile) : std::nullopt;
        if (!kept) {
            kept = paint();
            if (shelf) {
                shelf->Keep(key, sourceFile, *kept);
            }
        }
        pictures.insert(key, new Picture(*kept), kept->image.sizeInBytes());
        return *kept;
    }

    QHash<TextureKey, std::weak_ptr<SharedTexture>> textures;
    QCache<QString, Picture> pictures{PICTURE_CACHE_BYTES};
};

class PictureNode : public QSGGeometryNode {
public:
    PictureNode() {
        mesh.setDrawingMode(QSGGeometry::DrawTriangles);
        paint.setFiltering(QSGTexture::Linear);
        paint.setFlag(QSGMaterial::Blending);
        setGeometry(&mesh);
        setMaterial(&paint);
    }

    void SetTexture(std::shared_ptr<SharedTexture> next) {
        if (next != shared) {
            paint.setTexture(next->texture.get());
            shared = std::move(next);
            markDirty(DirtyMaterial);
        }
    }

    QSGGeometry mesh{QSGGeometry::defaultAttributes_TexturedPoint2D(), 0};

private:
    QSGTextureMaterial paint;
    std::shared_ptr<SharedTexture> shared;
};

// The items that have been drawn. The main thread waits while the renderer adds to this.
std::unordered_set<PictureItem*> drawnItems;

// Items shown in a window and not drawn yet, which the next frame may have to paint.
std::unordered_set<PictureItem*> undrawnItems;
std::unordered_set<QQuickWindow*> windowsPaintingAhead;

}  // namespace

Picture Picture::Blank(const QRectF& area, qreal scale) {
    scale = std::min(scale, MAX_PICTURE_SIDE / std::max({area.width(), area.height(), 1.0}));
    QImage image(std::max(1, qCeil(area.width() * scale)),
                 std::max(1, qCeil(area.height() * scale)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return {image, QRectF(area.topLeft(), QSizeF(image.size()) / scale), {}};
}

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

PictureItem::~PictureItem() {
    drawnItems.erase(this);
    undrawnItems.erase(this);
    Curtain::Forget(*this);
}

// The pictures that a frame paints afresh, such as a whole new screen's on a first launch, are
// painted side by side on the pool's threads before it, rather than one after another as the
// frame's items are drawn. Each is painted exactly as it would be then: the items stand still
// meanwhile, as the scene is waiting to be drawn, and their painting touches nothing else.
void PictureItem::PaintAhead(QQuickWindow& window) {
    struct Ahead {
        const PictureItem* item;
        qreal scale;
        QString key;
        QString sourceFile;
        Picture picture;
    };
    std::vector<Ahead> ahead;
    TextureStore& store = TextureStore::OfThisThread();
    for (auto it = undrawnItems.begin(); it != undrawnItems.end();) {
        PictureItem* item = *it;
        if (item->window() != &window) {
            ++it;
            continue;
        }
        // One that is hidden, or hidden by a curtain, is looked at again once that changes.
        if (!item->isVisible() || Curtain::Hides(*item)) {
            it = undrawnItems.erase(it);
            continue;
        }
        ++it;
        const QString look = item->PictureKey();
        const qreal scale = item->ScaleOnScreen();
        const QString key = QString::number(scale) + look;
        const bool planned =
            std::ranges::any_of(ahead, [&](const Ahead& one) { return one.key == key; });
        if (!look.isEmpty() && !planned && !store.Has(window, key)) {
            ahead.push_back({item, scale, key, item->SourceFile(), {}});
        }
    }
    if (ahead.size() < 2) {
        return;
    }
    PictureShelf* shelf = PictureShelf::Shared();
    QtConcurrent::blockingMap(ahead, [shelf](Ahead& one) {
        std::optional<Picture> kept;
        if (shelf && !one.sourceFile.isEmpty()) {
            kept = shelf->Find(one.key, one.sourceFile);
        }
        one.picture = kept ? *kept : one.item->Paint(one.scale);
        if (shelf && !one.sourceFile.isEmpty() && !kept) {
            shelf->Keep(one.key, one.sourceFile, one.picture);
        }
    });
    for (const Ahead& one : ahead) {
        store.Add(one.key, one.picture);
    }
}

QString PictureItem::SourceFile() const {
    return {};
}

std::vector<PictureItem::Vertex> PictureItem::Triangles(const Picture& picture) const {
    std::vector<Vertex> triangles;
    AddQuad(triangles, picture.area, QRectF(0, 0, 1, 1));
    return triangles;
}

void PictureItem::AddQuad(std::vector<Vertex>& triangles, const QRectF& area,
                          const QRectF& source) {
    const Vertex topRight{area.topRight(), source.topRight()};
    const Vertex bottomLeft{area.bottomLeft(), source.bottomLeft()};
    triangles.insert(triangles.end(), {{area.topLeft(), source.topLeft()},
                                       topRight,
                                       bottomLeft,
                                       topRight,
                                       {area.bottomRight(), source.bottomRight()},
                                       bottomLeft});
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        update();
    }
}

void PictureItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue) {
        update();
    }
    if ((change == ItemVisibleHasChanged && data.boolValue && !drawnItems.contains(this)) ||
        (change == ItemSceneChange && data.window)) {
        undrawnItems.insert(this);
    }
    if (change == ItemSceneChange && data.window &&
        windowsPaintingAhead.insert(data.window).second) {
        QQuickWindow* window = data.window;
        connect(
            window, &QQuickWindow::beforeSynchronizing, window,
            [window] {
                if (window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
                    PaintAhead(*window);
                }
            },
            Qt::DirectConnection);
        connect(window, &QObject::destroyed, [window] { windowsPaintingAhead.erase(window); });
    }
}

QSGNode* PictureItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    undrawnItems.erase(this);
    // Without a GPU interface Qt would ignore the node, so painting it would be wasted.
    const bool drawable = isVisible() && window()->rendererInterface()->graphicsApi() !=
                                             QSGRendererInterface::Software;
    const QString key = drawable && !Curtain::Hides(*this) ? PictureKey() : QString();
    if (key.isEmpty()) {
        drawnItems.erase(this);
        delete oldNode;
        return nullptr;
    }

    // While the item is being scaled, keep its resolution; it is brought up to date afterwards.
    if (!oldNode || paintedScale == 0) {
        paintedScale = ScaleOnScreen();
    }
    const auto shared =
        TextureStore::OfThisThread().Get(*window(), QString::number(paintedScale) + key,
                                         SourceFile(), [this] { return Paint(paintedScale); });
    const std::vector<Vertex> triangles = Triangles(shared->picture);

    auto* node = oldNode ? static_cast<PictureNode*>(oldNode) : new PictureNode;
    node->SetTexture(shared);
    node->mesh.allocate(static_cast<int>(triangles.size()));
    const QRectF atlas = shared->texture->normalizedTextureSubRect();
    QSGGeometry::TexturedPoint2D* out = node->mesh.vertexDataAsTexturedPoint2D();
    for (const auto& [position, source] : triangles) {
        (out++)->set(position.x(), position.y(), atlas.x() + source.x() * atlas.width(),
                     atlas.y() + source.y() * atlas.height());
    }
    node->markDirty(QSGNode::DirtyGeometry);
    WatchScale();
    return node;
}

// Pixels a unit. Scaling within the canvas counts in steps of the square root of two, so that a
// pressed button or a popup that bounces in keeps its picture.
qreal PictureItem::ScaleOnScreen() const {
    const qreal canvas = std::min(window()->width() / DESIGN_SIZE.width(),
                                  window()->height() / DESIGN_SIZE.height());
    const qreal actual = QLineF(mapToScene({0, 0}), mapToScene({0, 1})).length();
    const qreal zoom = canvas > 0 ? actual / canvas : 1;
    const qreal steps = std::ceil(2 * std::log2(std::clamp(zoom, 0.25, 3.0)) - 0.3);
    return std::max(0.05, canvas * window()->effectiveDevicePixelRatio() * std::exp2(steps / 2));
}

// An item is not told when an ancestor is scaled, so all that are drawn are looked at now and then.
void PictureItem::WatchScale() {
    drawnItems.insert(this);
    static std::once_flag started;
    std::call_once(started, [] {
        QMetaObject::invokeMethod(qApp, [] {
            auto* timer = new QTimer(qApp);
            timer->callOnTimeout(
                [] { std::ranges::for_each(drawnItems, &PictureItem::RepaintIfScaleSettled); });
            timer->start(SCALE_CHECK_MS);
        });
    });
}

void PictureItem::RepaintIfScaleSettled() {
    if (!window() || !isVisible()) {
        return;
    }
    const qreal scale = ScaleOnScreen();
    if (std::exchange(lastSeenScale, scale) == scale && scale != paintedScale) {
        paintedScale = scale;
        update();
    }
}

}  // namespace engine
