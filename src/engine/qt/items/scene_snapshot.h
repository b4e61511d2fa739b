#pragma once

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickItem>
#include <functional>

namespace engine {

// A small picture of what the window shows behind `front`, over this item's area, taken each time
// it is shown. The window draws itself once without `front` and all that lies before it, so the
// picture costs one frame of drawing however many items are behind: far less than a snapshot of
// each of them apart, each of which sets up and fills a renderer of its own.
class SceneSnapshot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* front MEMBER front NOTIFY frontChanged)
    Q_PROPERTY(int shrink MEMBER shrink NOTIFY shrinkChanged)

public:
    explicit SceneSnapshot(QQuickItem* parent = nullptr);
    ~SceneSnapshot() override;

    // Takes the pictures that are due in this window, each with a drawing of its own from `draw`,
    // which renders the window as it stands and returns it. Windows call it before they draw.
    static void TakeDue(QQuickWindow& window, const std::function<QImage()>& draw);

    // Takes every picture shown in this window again, at its next drawing: what lies behind has
    // changed without any of them being shown anew.
    static void RetakeAll(const QQuickWindow& window);

    // The items left out of the picture: `from` and whatever is drawn after it, up to the window's
    // root. Hidden ones are not listed.
    static std::vector<QQuickItem*> ItemsInFront(QQuickItem& from);

signals:
    void frontChanged();
    void shrinkChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    void MarkDue();
    void Take(const std::function<QImage()>& draw);

    QQuickItem* front = nullptr;
    int shrink = 1;  // the picture has this many times fewer pixels across than the screen
    QImage picture;
    bool isPictureNew = false;
};

}  // namespace engine
