#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <memory>

#include "engine/qt/items/picture_item.h"

class QQuickPixmap;

namespace engine {

// A picture from assets/art, a file or an image provider, which can be tinted, greyed and shown in
// part.
class SpriteItem : public engine::PictureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sprite MEMBER sprite NOTIFY spriteChanged)
    Q_PROPERTY(QColor tint MEMBER tint NOTIFY tintChanged)
    Q_PROPERTY(qreal saturation MEMBER saturation NOTIFY saturationChanged)
    Q_PROPERTY(qreal fill MEMBER fill NOTIFY fillChanged)
    Q_PROPERTY(FillMethod fillMethod MEMBER fillMethod NOTIFY layoutChanged)
    Q_PROPERTY(Sizing sizing MEMBER sizing NOTIFY layoutChanged)
    Q_PROPERTY(bool mirror MEMBER mirror NOTIFY layoutChanged)

public:
    // From the left, from the bottom, and clockwise from the top.
    enum FillMethod { Horizontal, Vertical, Radial };
    Q_ENUM(FillMethod)

    enum Sizing { Fit, Crop, Stretch };
    Q_ENUM(Sizing)

    explicit SpriteItem(QQuickItem* parent = nullptr);
    ~SpriteItem() override;

signals:
    void spriteChanged();
    void tintChanged();
    void saturationChanged();
    void fillChanged();
    void layoutChanged();

protected:
    QString PictureKey() const override;
    Picture Paint(qreal scale) const override;
    QString SourceFile() const override;
    std::vector<Vertex> Triangles(const Picture& picture) const override;

private slots:
    void PixmapLoaded();

private:
    void Load();
    void LoadPixmap(const QUrl& url);

    QString sprite;
    QColor tint = Qt::white;
    qreal saturation = 1;
    qreal fill = 1;
    FillMethod fillMethod = Horizontal;
    Sizing sizing = Fit;
    bool mirror = false;

    // One of these is the source.
    QString vectorFile;
    QImage bitmap;
    std::unique_ptr<QQuickPixmap> pixmap;
};

}  // namespace engine
