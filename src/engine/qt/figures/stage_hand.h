#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>

namespace engine {

// Sits in a 3D view and gets its figures and props ready just before a frame is drawn.
class StageHand : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // False under the software renderer, which runs where there is no display and has no 3D.
    Q_PROPERTY(bool canDraw MEMBER canDraw NOTIFY canDrawChanged)
    // False where the processor stands in for a graphics card.
    Q_PROPERTY(bool accelerated MEMBER accelerated NOTIFY canDrawChanged)

public:
    Q_INVOKABLE void prepareNextFrame() { polish(); }

signals:
    void canDrawChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    bool canDraw = false;
    bool accelerated = false;
};

}  // namespace engine
